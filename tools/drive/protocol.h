// The text protocol of `drive`: one command a line, answered by one line of JSON. See docs/drive.md.
#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

std::string answer(Driver& driver, const std::string& line);

}  // namespace drive
