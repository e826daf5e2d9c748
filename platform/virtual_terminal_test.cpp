#include "platform/virtual_terminal.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/stop_signal.h"

namespace zolp {
namespace {

int StopAt(VirtualTerminal& term, int timeout_ms) {
  try {
    term.ReadKey(timeout_ms);
  } catch (const StopSignal& stop) {
    return stop.signal;
  }
  return 0;
}

TEST(VirtualTerminalTest, StopSignalComesWhereTheScriptPutsIt) {
  VirtualTerminal term;
  term.Type("a");
  term.Idle();
  term.StopAtRead(SIGTERM);
  term.Type("b");  // never read: the program is stopped before
  EXPECT_EQ(term.ReadKey(-1), key::Char('a'));
  EXPECT_EQ(term.ReadKey(0), std::nullopt);
  EXPECT_EQ(StopAt(term, 0), SIGTERM);   // a look without waiting
  EXPECT_EQ(StopAt(term, -1), SIGTERM);  // and every read after it
  EXPECT_EQ(term.keys_read(), 1u);
}

}  // namespace
}  // namespace zolp
