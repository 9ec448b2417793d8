// The message box, private messages, and proposals of brotherhood with their answers.
#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;
using Kind = Message::Kind;

// The position of each name is the number sent to the client, here and in Accepted, so the order
// must not change.
enum class Proposed { Sent, TheirListFull, AlreadyBrothers };
enum class Accepted { Sworn, OwnListFull, TheirListFull, TimedOut };

bool isFull(const Lord& lord) { return std::ssize(lord.brothers) >= lord.brotherLimit(); }

void list(Session& s) {
  reply::News answer;
  // The reply has a fixed number of rows, so a longer list is cut to fit.
  const auto shown = core::firstOf(s.lord.messages, std::ssize(state::news_type));
  for (int row = 0; const Message& message : shown) {
    answer.set<state::news_type>(row, static_cast<uint8_t>(message.kind));
    answer.set<state::news_name>(row, message.sender);
    // The age of the message in seconds. It is at least 1, even for one that arrived in this very
    // second.
    answer.set<state::news_newstime>(row,
                                     static_cast<int>(std::max<int64_t>(1, s.world.now() - message.time)));
    answer.set<state::news_news>(row++, message.text);
  }
  // The field that elsewhere counts the unread messages is here the length of the list.
  s.lord.unread = static_cast<int>(shown.size());
  s.reply(answer);
  // Cleared only after the reply has gone out, as the length set above would be lost otherwise.
  s.lord.unread = 0;
}

// A rival writes back at once.
void whisper(Session& s, const request::Whisper& asked) {
  Lord* other = s.world.named(asked.name);
  // A name that nobody bears is passed over without a reply.
  if (!other) return;
  other->tell(Kind::Whisper, s.lord.name, s.lord.name + ":"_gb + asked.text);
  if (other->origin == Lord::Origin::Rival) {
    s.lord.tell(Kind::Whisper, other->name, other->name + ":来信已阅,改日定当登门拜访。"_gb);
  }
}

// A rival agrees at once.
Proposed propose(Lord& lord, Lord* other) {
  // An unknown name gets the same answer as a full list. The null test comes first, as everything
  // below uses the other lord.
  if (!other || isFull(*other)) return Proposed::TheirListFull;
  // A proposal to oneself is answered as if the two were already brothers.
  if (other == &lord || lord.brother(*other)) return Proposed::AlreadyBrothers;
  if (other->origin != Lord::Origin::Rival) {
    // Nothing is sworn yet. The message is what answerProposal later looks for under the sender's
    // name.
    other->tell(Kind::Proposal, lord.name, lord.name + "想与主公义结金兰。"_gb);
  } else if (!isFull(lord)) {
    lord.swear(*other);
    lord.tell(Kind::Notice, other->name, other->name + "同意了主公的结义请求。"_gb);
  }
  return Proposed::Sent;
}

// Null stands for a proposal that no longer exists. Being brothers already is tested before the
// limits, so a second acceptance succeeds even when a list has since filled up.
Accepted accept(Lord& lord, Lord* other) {
  if (!other) return Accepted::TimedOut;
  if (lord.brother(*other)) return Accepted::Sworn;
  if (isFull(lord)) return Accepted::OwnListFull;
  if (isFull(*other)) return Accepted::TheirListFull;
  lord.swear(*other);
  return Accepted::Sworn;
}

void answerProposal(Session& s, const request::AnswerProposal& asked) {
  // Any answer removes every proposal from that sender, and the number removed tells whether one
  // was there.
  const bool stood = std::erase_if(s.lord.messages, [&](const Message& message) {
                       return message.kind == Kind::Proposal && message.sender == asked.name.text();
                     }) > 0;
  // A refusal ends here, with the message gone and no reply.
  if (asked.answer != request::AnswerProposal::Answer::Accept) return;
  // Without a standing proposal the name is not even looked up, so an acceptance alone cannot make
  // two lords brothers.
  const Accepted result = accept(s.lord, stood ? s.world.named(asked.name) : nullptr);
  s.reply(with<reply::AnswerBrotherhood, state::isaddfriend>(static_cast<int>(result)));
}

}  // namespace

void addMessageRules(Zone& zone) {
  zone.on<request::Messages>(list);
  zone.on<request::Whisper>(whisper);
  zone.on<request::AnswerProposal>(answerProposal);
  zone.on<request::ProposeBrotherhood>([](Session& s, const request::ProposeBrotherhood& asked) {
    const Proposed result = propose(s.lord, s.world.named(asked.name));
    s.reply(with<reply::ProposeBrotherhood, state::mafr_type>(static_cast<int>(result)));
  });
}

}  // namespace practice
