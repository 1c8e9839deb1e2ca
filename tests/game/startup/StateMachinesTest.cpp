/*
 * Checks two state machines by the order in which their states are entered and left. The states
 * append to one shared string, "+" for enter, "-" for exit, "v" for disable and "^" for enable,
 * and the tests compare that whole string. The component machine lives on a scene object and
 * advances with engine steps, while the stack machine is a plain object that acts inside each
 * call.
 */
#include <gmock/gmock.h>

#include "game/startup/boot/Persistent.h"
#include "game/startup/states/FSM.h"
#include "game/startup/states/TemplateStateMachine.h"
#include "support/AfterEachTest.h"
#include "support/EngineTest.h"

namespace quillmoor {

namespace {

std::string trace;
// Clears the string after every test, since it is global and a leftover would spoil the next
// comparison.
const AfterEachTest kForgetTheTrace([] { trace.clear(); });

struct Traced : FSMState {
  explicit Traced(std::string name) : name(std::move(name)) {}

  void Enter(const ValueMap& parameters) override {
    FSMState::Enter(parameters);
    trace += "+" + name;
    // Comes after the "+" is written, so a redirected state still shows its own entry before its
    // exit.
    if (redirect) ChangeState(redirect);
  }
  void Exit(Shared<FSMState> next) override {
    FSMState::Exit(next);
    trace += "-" + name;
  }

  std::string name;
  Shared<FSMState> redirect;
};

class ComponentMachine : public EngineTest {
 protected:
  ComponentMachine() { machine->AddFSMState({a, b}); }

  Ref<FSM> machine = FSM::CreateFSM(Make<Persistent>());
  Shared<Traced> a = MakeShared<Traced>("a");
  Shared<Traced> b = MakeShared<Traced>("b");
};

TEST_F(ComponentMachine, HonoursTheFlagsOfItsStates) {
  // The machine enters this state by itself once it is stepped.
  a->initialState = true;
  Step(10);
  // Changing to the current state is ignored while it is not recursive, so its time keeps running.
  // Once the flag is set below, the same call leaves and enters it again.
  machine->ChangeState(a);
  EXPECT_NEAR(machine->GetTimeInCurrentState(), 0.2f, 0.001f);
  a->recursiveState = b->finalState = true;
  machine->ChangeState(a);
  machine->ChangeState(b);
  // A final state cannot be left by reverting, so the trace ends at "+b".
  machine->RevertToPreviousState();
  EXPECT_EQ(trace, "+a-a+a-a+b");
  machine->ResetFSM(false);
  EXPECT_EQ(machine->GetCurrentStateIndex(), -1);
}

TEST_F(ComponentMachine, AChangeInsideEnterIsReportedTwice) {
  int events = 0;
  machine->OnStateChange.AddOwnerless(
      [&](Shared<FSMState> from, Shared<FSMState> to) { events += from == a && to == b; });
  a->redirect = b;
  machine->ChangeState(a);
  EXPECT_EQ(trace, "+a-a+b");
  // The change made inside Enter and the one around it both report a to b, so listeners must bear
  // the repetition.
  EXPECT_EQ(events, 2);
}

TEST_F(ComponentMachine, ASubMachineEndsWithItsState) {
  const Ref<FSM> inner = a->CreateSubFSM(machine);
  const auto child = MakeShared<Traced>("child");
  inner->AddFSMState(child);
  machine->ChangeState(a);
  inner->ChangeState(child);
  // Leaving the outer state first makes the inner machine leave its child, then disables it and
  // leaves it without a state.
  machine->ChangeState(b);
  EXPECT_EQ(trace, "+a+child-child-a+b");
  EXPECT_FALSE(inner->IsEnabled() || inner->HasState());
}

struct Stacked : State {
  explicit Stacked(std::string name) : name(std::move(name)) {}

  void Enter() override { trace += "+" + name; }
  void Exit() override { trace += "-" + name; }
  void Disable() override { trace += "v" + name; }
  void Enable() override { trace += "^" + name; }

  std::string name;
};

TEST(StackMachine, PushesPopsReplacesAndWipes) {
  TemplateStateMachine<Stacked> machine;
  // Popping an empty stack does nothing.
  machine.PopState();
  machine.SetState(MakeShared<Stacked>("A"));
  machine.PushState(MakeShared<Stacked>("B"));
  // With false just the top is replaced: B exits, A stays below and is disabled again, and C
  // enters. A is enabled once C is popped.
  machine.SetState(MakeShared<Stacked>("C"), false);
  machine.PopState();
  EXPECT_EQ(std::exchange(trace, ""), "+AvA+B-BvA+C-C^A");

  machine.PushState(MakeShared<Stacked>("B"));
  // Both A and B match the type, and the lower one is returned. The type test after it is exact,
  // so the base class does not match.
  EXPECT_EQ(machine.GetStateFromStack<Stacked>()->name, "A");
  EXPECT_FALSE(machine.ContainsStateType<State>());
  machine.StateChanged.AddOwnerless([] { trace += " changed"; });
  machine.StatePushed.AddOwnerless([] { trace += " pushed"; });
  machine.StateSet.AddOwnerless([] { trace += " set"; });
  // Without the flag the whole stack is wiped from the top down before D enters, and the three
  // events follow in this fixed order.
  machine.SetState(MakeShared<Stacked>("D"));
  EXPECT_EQ(trace, "vA+B-B-A+D changed pushed set");
}

}  // namespace

}  // namespace quillmoor
