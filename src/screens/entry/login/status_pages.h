// The update server's four status pages, and what stands in place of the login when they close the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/http.h"
#include "screens/common/toolkit.h"

namespace screens::entry {

enum class Closure { Outdated, Notice, Maintenance };

// Fetches the four pages one after the other, each once the one before has ended, while the frames go on.
// One that does not arrive keeps what it last said.
class StatusPages {
 public:
  StatusPages();
  // Takes what has arrived. True once every page has arrived or failed.
  bool poll();

 private:
  void fetch();

  size_t page_ = 0;  // being fetched
  std::optional<http::Fetch> fetch_;
};

// Why nobody may log in, if so.
std::optional<Closure> closure();

// Who the test channel logs in as.
std::string defaultAccount();

struct EndTime {
  std::string hours;
  std::string minutes;
  friend bool operator==(const EndTime&, const EndTime&) = default;
};

// The maintenance page reads "12A30".
EndTime endOfMaintenance(std::string_view page);

// Covers the screen from its origin, and offers only the exit.
class StatusPage : public Node {
 public:
  explicit StatusPage(Closure closure);

 private:
  void addLine(std::string_view text, int y, Color color = kWhite);
};

}  // namespace screens::entry
