#include "engine/assets/Assets.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TestEngine.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A run keeps every file that it has read, and starting one for each input would take most of the time.
constexpr int kInputsPerRun = 1000;
constexpr IVec2 kScreen{90, 160};

/// Builds one template after another, each in an empty scene.
class TemplateTrial {
public:
    void Try(std::string_view a_json) {
        const Template written{fmt::format("Fuzzed{}", m_inputs++ % kInputsPerRun)};
        m_engine.WriteAsset(written.File(), a_json);
        m_engine.Errors().clear();
        if (const SceneObject* object = Assets::Instantiate(written)) {
            Show(*object);
        } else {
            Require(m_engine.Errors().size() == 1, "A template that does not read is one error");
            Require(Scenes::Roots().empty(), "A template that does not read builds nothing");
        }
        if (m_inputs % kInputsPerRun == 0) m_engine.Restart();
    }

private:
    void Show(const SceneObject& a_object) {
        a_object.Clone(nullptr);
        m_engine.Tap(Vec2{kScreen / 2});
        m_engine.App().Draw();
        for (const auto& root : Scenes::Roots()) root->Destroy();
        m_engine.Step();
    }

    TestEngine m_engine{{.screenSize = kScreen, .draw = true}};
    int m_inputs = 0;
};

}  // namespace

/// The input is a template of the engine's components. One that reads is also copied, touched and drawn.
int LLVMFuzzerTestOneInput(const std::uint8_t* a_bytes, std::size_t a_size) {
    static TemplateTrial trial;
    trial.Try(AsText(a_bytes, a_size));
    return 0;
}
