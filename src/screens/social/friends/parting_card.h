// Asks before a captive is released or a brotherhood is broken off, and shows whom it concerns.
#pragma once

#include "screens/common/panel.h"
#include "screens/social/friends/people.h"

namespace screens::social {

class PartingCard : public Panel {
 public:
  PartingCard(const Person& person, const Callback& confirm, const Callback& close);

 private:
  void addQuestion(std::string_view title, std::string_view question, std::string_view remark);
  void addGeneral(float x, int32_t id, std::string_view caption);
};

}  // namespace screens::social
