// The arithmetic of templates and boxes: "min(w,h)/2-3".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<double> toNumber(std::string_view text);

// Throws on bad syntax, an unknown name or a result that is not finite.
double evaluate(std::string_view expression, const Values& values);

}  // namespace bake
