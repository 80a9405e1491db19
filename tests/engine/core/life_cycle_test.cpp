/*
 * Drives a real Engine frame by frame and checks the order in which components hear of waking,
 * enabling, starting, frames, disabling and destruction. In the fixture, witnesses append "name
 * hook" lines to one shared journal, and Take and Frame empty it, so an expectation sees just what
 * happened since the last one. Changes such as Destroy and Load take effect inside the next frame,
 * which is why the tests run a frame before they look. The plain tests at the end cover work
 * posted from threads, the web address check and the random numbers.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/engine.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycle : public testing::Test {
protected:
    /// Writes each hook that it gets into the fixture's journal.
    class Witness final : public Component {
    public:
        explicit Witness(std::vector<std::string>& journal) : journal(journal) {}
        std::function<void()> inFrame;

    private:
        // Lines read "parent wake": the object's name, a space, the hook. Tests name their objects
        // apart, or the journal could not tell who spoke.
        void Note(std::string_view hook) { journal.push_back(Owner().name + " " + std::string(hook)); }
        void OnWake() override { Note("wake"); }
        void OnEnable() override { Note("enable"); }
        void OnStart() override { Note("start"); }
        void OnDisable() override { Note("disable"); }
        void OnDestroy() override { Note("destroy"); }
        void OnFrame() override {
            Note("frame");
            if (inFrame) inFrame();
        }

        std::vector<std::string>& journal;
    };

    // The object has no parent yet, so it hears nothing until a caller puts it under the scene's
    // root.
    Object& Witnessed(std::string name) {
        Object& object = Object::Create(std::move(name));
        object.Add<Witness>(journal);
        return object;
    }
    Object& InScene(std::string name) {
        Object& object = Witnessed(std::move(name));
        object.SetParent(engine.scenes.Root());
        return object;
    }
    // The exchange leaves an empty journal behind, so no line is reported twice.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    std::vector<std::string> Frame() {
        engine.Frame(0.01f);
        return Take();
    }

    // Declared before the engine and so destroyed after it: witnesses hold a reference to this
    // vector for as long as the engine keeps them.
    std::vector<std::string> journal;
    Engine engine;
};

TEST_F(LifeCycle, AllOfATemplateWakesBeforeAnyIsEnabledAndStartsLater) {
    const Template<Witness> recipe = [this]() -> Object& {
        Object& parent = Witnessed("parent");
        Witnessed("child").SetParent(parent);
        Object& hidden = Witnessed("hidden");
        // Hidden before the tree joins the scene, so it does not even wake: its name appears in
        // none of the lists below, not even after its parent is hidden and shown again.
        hidden.Hide();
        hidden.SetParent(parent);
        return parent;
    };
    Object& parent = recipe.Create(engine.scenes.Root()).Owner();
    EXPECT_THAT(Take(), ElementsAre("parent wake", "child wake", "parent enable", "child enable"));
    // Start waits for the first frame and comes to both objects before either gets its frame hook.
    // It comes once: the list after Show has no second start.
    EXPECT_THAT(Frame(), ElementsAre("parent start", "child start", "parent frame", "child frame"));

    parent.Hide();
    EXPECT_THAT(Frame(), ElementsAre("parent disable", "child disable"));
    parent.Show();
    EXPECT_THAT(Frame(), ElementsAre("parent enable", "child enable", "parent frame", "child frame"));

    const Ref<Object> child = parent.Find("child");
    // Destroy is put off. The Ref still holds right after the call, both objects get one more
    // frame hook, and they are disabled and destroyed at the end of that frame.
    parent.Destroy();
    EXPECT_TRUE(child);
    EXPECT_THAT(Frame(), ElementsAre("parent frame", "child frame", "parent disable", "child disable",
                                     "parent destroy", "child destroy"));
    EXPECT_FALSE(child);
}

TEST_F(LifeCycle, AFrameMayShowAndHideWithoutSkippingOrRepeatingAnyone) {
    Object& first = InScene("first");
    Object& second = InScene("second");
    InScene("third");
    Frame();
    // This runs in the middle of the frame, inside first's own hook. First must not get a second
    // turn for being shown again, second must lose the turn it has not had yet, and the object
    // made here still starts and gets its frame. Clearing the journal last drops the lines these
    // calls caused, so the list holds just what came after.
    first.Get<Witness>()->inFrame = [&] {
        first.Hide();
        first.Show();
        second.Hide();
        InScene("new");
        journal.clear();
    };
    EXPECT_THAT(Frame(), ElementsAre("third frame", "new start", "new frame"));
}

TEST_F(LifeCycle, AStaleRefNeverReachesTheNextOwnerOfItsSlot) {
    Object& doomed = engine.scenes.Root().CreateChild();
    const Ref<Object> stale = doomed;
    const auto hide = Bound(doomed, &Object::Hide);
    doomed.Destroy();
    // The destruction has to be carried out before the next object is made, or the old slot would
    // still be taken and the test would prove nothing.
    Frame();
    const Object& next = engine.scenes.Root().CreateChild();
    // The bound call must do nothing now. If it went by slot alone it would hide the new object.
    hide();
    EXPECT_FALSE(stale);
    EXPECT_TRUE(next.IsShown());
}

TEST_F(LifeCycle, ALoadReplacesTheSceneButKeepsWhatAskedToSurvive) {
    engine.scenes.Register("A", [this]() -> Object& { return Witnessed("a"); });
    engine.scenes.Register("B", [this]() -> Object& { return Witnessed("b"); });
    engine.scenes.Load("A");
    Frame();
    // A child of the scene that is about to go: it has to outlive its own parent. It has no
    // witness, so it adds no lines to the journal.
    Object& kept = engine.scenes.Root().Find("a")->CreateChild();
    engine.scenes.KeepAcrossLoads(kept);
    const Ref<Object> survivor = kept;

    engine.scenes.Load("B");
    // The old scene is gone before the new one wakes, and the new one also starts and gets its
    // first frame in the same call.
    EXPECT_THAT(Frame(), ElementsAre("a disable", "a destroy", "b wake", "b enable", "b start", "b frame"));
    EXPECT_TRUE(survivor);

    // No scene "C" is registered. The redirect swallows what is logged, and the failed load must
    // leave the running scene as it was.
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    engine.scenes.Load("C");
    EXPECT_THAT(Frame(), ElementsAre("b frame"));
}

TEST_F(LifeCycle, AnObjectThatNeverJoinsTheSceneIsDroppedUnwoken) {
    const std::size_t before = Referable::LiveCount();
    Witnessed("stray");
    // The frame frees the parentless object, and the empty journal shows that not even its destroy
    // hook was called.
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_EQ(Referable::LiveCount(), before);
}

TEST(Mailbox, RunsAThreadsWorkInAFrameAndDropsItAfterTheGame) {
    auto engine = std::make_unique<Engine>();
    std::vector<std::thread::id> ranOn;
    const auto work = [&] { ranOn.push_back(std::this_thread::get_id()); };
    // The sender is made in the capture, on this thread, before the new thread starts. So
    // WaitForSenders below already has something to wait for, and detaching is enough.
    std::thread([sender = engine->mailbox.MakeAwaitedSender(), work] { sender.Post(work); }).detach();
    engine->mailbox.WaitForSenders();
    // Waiting does not run the work; the next Frame does, on the thread that calls it.
    EXPECT_THAT(ranOn, IsEmpty());
    engine->Frame(0);

    // This sender outlives the engine. Its work must be dropped quietly, so the list keeps the
    // single entry from before.
    const Mailbox::Sender late = engine->mailbox.MakeSender();
    engine.reset();
    late.Post(work);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

TEST(AppServices, OpensOnlyWebAddresses) {
    Engine engine;
    engine.services.browser = [](const std::string&) { return true; };
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    EXPECT_TRUE(engine.services.OpenUrl("https://example.org/a?b=1&c"));
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:x", "https://a b", "http://a\nb"}) {
        EXPECT_FALSE(engine.services.OpenUrl(address)) << address;
    }
}

TEST(Random, RepeatsWithItsSeedAndKeepsItsBounds) {
    Random one(7), twin(7), other(8);
    EXPECT_EQ(one.Bits(), twin.Bits());
    EXPECT_NE(one.Bits(), other.Bits());

    std::map<int, int> counts;
    // The upper bound is left out, so the values are -1, 0 and 1. Of 3000 draws about 1000 fall on
    // each, and the fixed seed makes the counts the same on each run.
    for (int i = 0; i < 3000; ++i) ++counts[one.Range(-1, 2)];
    const auto aboutAThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, ElementsAre(testing::Pair(-1, aboutAThird), testing::Pair(0, aboutAThird),
                                    testing::Pair(1, aboutAThird)));
    // An empty range gives its lower bound. The next line asks for a range whose width does not
    // fit in a signed 64-bit number.
    EXPECT_EQ(one.Range(5, 5), 5);
    EXPECT_LT(one.Range64(INT64_MIN, INT64_MAX), INT64_MAX);
}

}  // namespace
}  // namespace myriad
