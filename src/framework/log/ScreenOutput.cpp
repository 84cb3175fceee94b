/*
 * Keeps the latest log lines and shows them in an overlay instantiated from a prefab. Output
 * splits and trims on the calling thread, then posts the joined text to the main thread, where
 * Show puts it into the label.
 */
#include "framework/log/ScreenOutput.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

/// Shows the end of the text, and the scroll bar when its beginning is out of sight.
void Show(const Node* overlay, const std::string& text) {
    // Free may destroy the overlay while a posted text is still waiting, so it is tested here and
    // not when posting.
    if (!overlay) return Console::Error("AdvDebug ScreenOutput : the text component cannot be found");
    overlay->GetComponentInChildren<Label>()->Text = text;
    const Handle<ScrollView> view = overlay->GetComponentInChildren<ScrollView>();
    view->SetNormalizedPosition({0, 0});
    overlay->FindDeep("Scrollbar Vertical")->SetActive(view->Content().Size().y > view->Viewport().Size().y);
}

}  // namespace

ScreenOutput::ScreenOutput(int maxLineCount, Vec2 centre, Vec2 size)
    : _maxLineCount(maxLineCount),
      _rootGo(Templates::Instantiate("Prefabs/Debug/ScreenOutput", &AdvDebug::AdvDebugRootGo())) {
    const Handle<Node> view = _rootGo->Find("Scroll View");
    view->SetAnchoredPosition(centre);
    view->SetSize(size);
}

void ScreenOutput::Output(AdvDebug::LogLevel logLevel, int logIndex, std::string_view logTag,
                          std::string_view logMessage) {
    for (std::string& line : Split(ColouredLine(logLevel, logIndex, logTag, logMessage), "\r\n")) {
        // A message with line breaks counts as several lines towards the limit. The colour tags
        // close before the message starts, so a break within it leaves none open.
        if (!line.empty()) _textContent.push_back(std::move(line));
    }
    while (!_textContent.empty() && std::ssize(_textContent) > _maxLineCount) _textContent.pop_front();

    // Any thread may log, but only the main one may touch the scene.
    const std::string text = Join(std::vector(_textContent.begin(), _textContent.end()), "\n");
    // Captures copies of the handle and the text, not this object, so the task does not depend on
    // the output still existing.
    MainThreadQueue::Instance().Post([overlay = _rootGo, text] { Show(overlay, text); });
}

void ScreenOutput::Free() {
    if (_rootGo) _rootGo->Destroy();
}
