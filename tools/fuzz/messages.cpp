// A libFuzzer target: arbitrary bytes, coded and uncoded, through the framing and the message handler.
// `scripts/fuzz` builds and runs it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/common_update.h"
#include "core/net/frame_queues.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/marquee.h"
#include "core/state/shared.h"

namespace {

// What the handler reads of the state. Taking it from the input lets a crash be replayed from one file.
void chooseState(FuzzedDataProvider& input) {
  for (int* value : {&state::level, &state::food, &state::token_add, &state::task_add, &state::battle_add,
                     &state::re_tag, &state::manor_cur_city, &state::everyday_tag}) {
    *value = input.ConsumeIntegral<int>();
  }
  state::MyMarquee2 = {};
}

// Either the bytes as they are, or cut into well-framed bodies, which get further.
std::vector<uint8_t> chooseStream(FuzzedDataProvider& input, core::Coding coding) {
  if (input.ConsumeBool()) return input.ConsumeRemainingBytes<uint8_t>();
  std::vector<uint8_t> stream;
  while (input.remaining_bytes() > 0) {
    const size_t size = input.ConsumeIntegralInRange<size_t>(1, core::kLargestPayload);
    core::appendFrame(stream, input.ConsumeBytes<uint8_t>(size), coding);
  }
  return stream;
}

// Reads as a screen does: trusting the counts, and converting the texts.
void readState() {
  if (state::bag_num < 0 || state::bag_num > std::ssize(state::bag_id)) std::abort();
  for (int i = 0; i < state::signin_num; ++i) core::a2u(state::signin_content.at(i), core::Placeholders::On);
  core::a2u(state::name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  chooseState(input);
  const auto coding = input.ConsumeBool() ? core::Coding::Base64 : core::Coding::Plain;
  const size_t readSize = input.ConsumeIntegralInRange<size_t>(1, core::Inbox::kCapacity);
  const bool reconnects = input.ConsumeBool();
  const std::vector<uint8_t> stream = chooseStream(input, coding);

  core::Inbox inbox;
  core::Received message;
  for (std::span rest(stream); !rest.empty();) {
    const size_t count = std::min({rest.size(), readSize, inbox.room().size()});
    std::copy_n(rest.begin(), count, inbox.room().begin());
    inbox.filled(count);
    rest = rest.subspan(count);
    if (reconnects) inbox.dropBrokenFrame();
    while (inbox.take(coding, message) == core::Frame::Status::Whole) core::handleMessage(message.body());
  }
  readState();
  return 0;
}
