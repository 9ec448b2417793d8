// The question before a change of element: what is gained, and what is lost.
#pragma once

#include <string>

#include "core/tables/good.h"
#include "screens/common/panel.h"

namespace screens::shop {

// Such as "关羽(火)".
std::string nameWithElement(const core::Good& good, core::Element element);

// What the lord gets if he already has the good in the target element.
std::string duplicateNotice(const core::Good& good, core::Element target);

class ConversionDialog : public Panel {
 public:
  ConversionDialog(const core::Good& good, core::Element target, Callback confirm, const Callback& cancel);
};

}  // namespace screens::shop
