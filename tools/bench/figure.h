// The bench's figures: each is measured in a process of its own, and printed beside its limit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bench {

struct Options {
  bool quick = false;  // fewer samples and changes, for a first look
};

// What a group of figures reports. A figure that misses its limit fails the bench.
class Report {
 public:
  // `limit` is the most that `value` may be, or with `at_least` the least.
  void figure(std::string_view text, double value, double limit, std::string_view unit = "",
              bool at_least = false);
  // Shown beside the figures, with no limit: what helps to read them.
  void note(std::string_view text);
  // A figure that could not be measured here, and why. It does not fail the bench.
  void skip(std::string_view text, std::string_view why);

  int failures() const { return failures_; }
  // Figures that missed their limits in a process of the group's own, which printed them.
  void missed(int count) { failures_ += count; }

 private:
  int failures_ = 0;
};

struct Group {
  int order;  // groups run and print in this order
  std::string name;
  std::function<void(Report&, const Options&)> run;
};

// For a static in each file of figures.
int add(Group group);

}  // namespace bench
