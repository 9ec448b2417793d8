// What the strengthening screen says a choice would bring, given the `s_` record of the game state.
#pragma once

#include <string>

#include "core/rules/growth.h"
#include "screens/growth/strengthen/subject.h"

namespace screens::growth {

constexpr std::string_view kAtTopLevel = "已提升至满级!";

std::string recommendation(const Subject& subject, core::Grade grade);
std::string experiencePreview(core::Grade grade, const core::Portions& chosen);
std::string loyaltyPreview(const Subject& subject, const core::Portions& chosen);

struct StarPreview {
  std::string text;
  bool affordable = false;
};

StarPreview starPreview(const Subject& subject, const core::Good& good);

}  // namespace screens::growth
