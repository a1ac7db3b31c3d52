/*
 * Keeps a fixed table of number and date conventions and hands out references to its rows. The
 * rows live as long as the program, so a caller may keep a pointer to one.
 */
#include "engine/text/Culture.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr Culture InvariantCulture{"", ".", ",", " %", "/", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"};

// Values are matched to fields by position, so a change to the order of Culture's fields must be
// made in every row. A slash in a date pattern is replaced by the row's date separator: "dd/MM" in
// the de-DE row gives "05.03".
constexpr Culture Cultures[] = {
    {"zh-CN", ".", ",", "%", "/", "yyyy/M/d", "H:mm:ss", "上午", "下午"},
    {"zh-TW", ".", ",", "%", "/", "yyyy/M/d", "tt hh:mm:ss", "上午", "下午"},
    {"en-US", ".", ",", "%", "/", "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
    {"fr-FR", ",", "\u00A0", "\u00A0%", "/", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    {"vi-VN", ",", ".", "%", "/", "dd/MM/yyyy", "h:mm:ss tt", "SA", "CH"},
    {"ja-JP", ".", ",", "%", "/", "yyyy/MM/dd", "H:mm:ss", "午前", "午後"},
    {"ko-KR", ".", ",", "%", "-", "yyyy/MM/dd", "tt h:mm:ss", "오전", "오후"},
    {"de-DE", ",", ".", "\u00A0%", ".", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    {"ru-RU", ",", "\u00A0", "%", ".", "dd/MM/yyyy", "H:mm:ss", "AM", "PM"},
    {"pt-PT", ",", "\u00A0", "%", "/", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    {"es-ES", ",", ".", "\u00A0%", "/", "dd/MM/yyyy", "H:mm:ss", "a. m.", "p. m."},
    {"it-IT", ",", ".", "%", "/", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    {"nl-NL", ",", ".", "%", "-", "d/M/yyyy", "HH:mm:ss", "a.m.", "p.m."},
};

}  // namespace

const Culture& Culture::Invariant() { return InvariantCulture; }

const Culture& Culture::Named(std::string_view name) {
  // The match is exact: "de-de" and "de" both throw.
  for (const Culture& culture : Cultures) {
    if (culture.name == name) return culture;
  }
  throw std::invalid_argument("There is no culture named " + std::string(name));
}

}  // namespace engine
