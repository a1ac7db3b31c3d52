// What the account view accepts before it asks the service.
#pragma once

#include <string_view>

namespace barricade::AccountRules {

bool IsUsername(std::string_view text);
bool IsPassword(std::string_view text);
// The name and the number on a national ID card.
bool IsCardName(std::string_view text);
bool IsCardId(std::string_view text);

}  // namespace barricade::AccountRules
