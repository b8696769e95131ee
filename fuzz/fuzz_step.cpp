// The whole step through the headless host, drawing into a picture of a fuzzed size: thirteen
// fuzzed field texts, a few steps and strip moves. Nothing but the host's boxes comes out of a
// step; after every action no step is in progress and the status line is the window's first one
// or a whole line of five figures.
#include "core/errors.h"
#include "core/striprange.h"
#include "fuzzinput.h"
#include "model/headlesshost.h"
#include "picture/picture.h"

#include <string>

namespace {

// The headless host, drawing and presenting as the window does.
class TDrawingHost : public THeadlessHost {
public:
    TOffscreenPicture Picture;
    void RenderScene(const TRichagScene& scene) override {
        THeadlessHost::RenderScene(scene);
        Picture.SetWidth(Width);
        Picture.SetHeight(Height);
        ::RenderScene(Picture, scene, true);
    }
};

bool StatusIsWhole(const std::string& status) {
    if (status == "Alpha=")
        return true;
    std::size_t at = 0;
    for (const char* part : {"Fi= ", " psi0=", " eps", " Bx=", " By="}) {
        at = status.find(part, at);
        if (at == std::string::npos)
            return false;
        at += std::string(part).size();
    }
    return status.rfind("Fi= ", 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    TDrawingHost host;
    host.Separator = (input.Byte() & 1) ? ',' : '.';
    // Bounded (1200 x 1200) so that a run stays fast; below zero is a window narrower than its
    // margins.
    host.Width = input.Range(-8, 1200);
    host.Height = input.Range(-8, 1200);
    const std::uint8_t replaced = input.Byte();
    const std::uint8_t replacedToo = input.Byte();
    for (int i = 0; i < RichagFieldCount; ++i) {
        // Most inputs change a field or two and keep the others readable.
        if (i == replaced % RichagFieldCount || i == replacedToo % 32)
            host.Fields[i] = input.Text();
    }
    for (int action = 0; action < 12 && !input.Empty(); ++action) {
        const std::uint8_t kind = input.Byte();
        if (kind % 4 == 3) {
            // The strip's handler, as the window's guard runs it: its conversion error is the
            // guard's error box.
            try {
                host.UserMovesStrip(input.Range(-4, 400));
            } catch (const EConvertError&) {
            }
        } else
            host.Step();
        FUZZ_CHECK(host.Model.State.Ready);
        FUZZ_CHECK(StatusIsWhole(host.Status));
    }
    return 0;
}
