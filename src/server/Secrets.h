// What the server needs to make secrets, and to recognise them later without keeping them.
#pragma once

#include <string>
#include <string_view>

namespace barricade::Secrets {

// Unguessable, two hexadecimal digits a byte.
std::string RandomHex(int bytes);

// A salted scrypt hash, as one text to store.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view stored);

// A token is random already, so a plain digest protects it.
std::string HashToken(std::string_view token);

}  // namespace barricade::Secrets
