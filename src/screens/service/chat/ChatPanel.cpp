#include "screens/service/chat/ChatPanel.h"

#include "engine/core/Console.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/Layout.h"
#include "net/SDKManager.h"
#include "net/chat/SocketManager.h"

void ChatContentItem::Describe(Fields& field) { field("label", _text); }

void ChatContentItem::Init(E_ChatType type, bool isOwner, const std::string& name, const std::string& content) const {
    const char* colour = type == E_ChatType::System ? "A265A1" : isOwner ? "cc6043" : "B67735";
    // Another player's line breaks could dress up one line as the lines of others.
    const bool isAnotherPlayers = type == E_ChatType::Chat && !isOwner;
    const auto shown = [&](const std::string& text) {
        return RichText::Literal(isAnotherPlayers ? OnOneLine(text) : text);
    };
    _text->Text = Format("<color=#{0}>{1}：</color>{2}", colour, shown(name), shown(content));
}

void ChatContentItem::FitRows(float height) const {
    const float row = TextLayout::LineHeight * _text->FontSize;
    _text->MostLines = height > 0 && row > 0 ? std::max(1, static_cast<int>(height / row)) : 0;
}

void ChatPanel::Describe(Fields& field) {
    field("topOffset", _topOffset);
    field("chatMaxCount", _chatMaxCount);
    field("chatRect", _chatRect);
    field("chatParent", _chatParent);
    field("inputRoot", _inputRoot);
    field("chatContentField", _chatContentField);
    field("sendBtn", _sendBtn);
    field("extendBtn", _extendBtn);
    field("chatItem", _chatItem);
}

void ChatPanel::ResponeChat(E_ChatType chatType, bool isOwner, const std::string& name, const std::string& content) {
    const Handle<ChatContentItem> line = TakeLine();
    line->Init(chatType, isOwner, name, content);
    line->FitRows(RoomForALine());
    line->GetNode().SetAsLastSibling();
    line->SetActive(true);
    _contentQueue.push_back(line);
    Layout::Rebuild(*_chatParent);
    ShowWholeLines();
}

void ChatPanel::Start() {
    _extendBtn->OnClick.Add(this, &ChatPanel::OnClickExtendBtn);
    _sendBtn->OnClick.Add(this, [this] { Chat(); });
    _chatContentField->OnEndEdit.Add(this, [this](const std::string& content) { Chat(content); });
    _chatItem->SetActive(false);
    for (const auto& line : _chatParent->Children()) {
        if (!line->GetComponent<CanvasGroup>()) {
            Console::Warning("{} has no CanvasGroup, so the collapsed chat box cannot hide it where it is cut",
                             line->Path());
        }
    }
    Scroll().Vertical = false;  // It starts collapsed.
    Scroll().OnValueChanged.Add(this, [this](Vec2) { ShowWholeLines(); });
    SocketManager::Instance().RegistChatCallback([self = Handle(this)](const auto&... line) {
        if (self) self->ResponeChat(line...);
    });
}

void ChatPanel::Chat() { Chat(_chatContentField->Text()); }

/// By value, since the text may be the field's own, which is cleared before it is sent.
void ChatPanel::Chat(std::string content) {
    if (Trim(content).empty()) return;
    _chatContentField->SetText("");
    SocketManager::Instance().SentChatData(content);
}

void ChatPanel::OnClickExtendBtn() {
    ChatExtend(_curState == E_ChatPanelState::Normal ? E_ChatPanelState::Extend : E_ChatPanelState::Normal);
}

void ChatPanel::ChatExtend(E_ChatPanelState state) {
    _curState = state;
    const bool isOpen = state != E_ChatPanelState::Normal;
    const int bottom = state == E_ChatPanelState::Input ? SDKManager::GetKeyboardHeight() : 0;
    SetUIBounds(isOpen ? 0 : static_cast<float>(-_topOffset), static_cast<float>(bottom));
    _extendBtn->GetNode().Rotation = isOpen ? 180 : 0;
    _inputRoot->SetActive(isOpen);
    Layout::Rebuild(GetNode());
    const float room = RoomForALine();
    for (const Handle<ChatContentItem>& line : _contentQueue) line->FitRows(room);
    // The collapsed box shows the newest lines and stays there: a drag could only leave it showing a line cut in half.
    ScrollView& scroll = Scroll();
    scroll.Vertical = true;
    scroll.SetNormalizedPosition({0, 0});
    scroll.Vertical = isOpen;
    ShowWholeLines();
}

ScrollView& ChatPanel::Scroll() const { return *_chatParent->GetComponentInParent<ScrollView>(); }

float ChatPanel::RoomForALine() const {
    return _curState == E_ChatPanelState::Normal ? _chatParent->Parent()->LocalRect().Height() : 0;
}

/// The collapsed box is too low for more than a line or two, and one that it cut off along its edge would look broken:
/// it shows only the lines that lie wholly in it, and the newest, which is cut to the rows that it has room for.
void ChatPanel::ShowWholeLines() const {
    const Rect view = _chatParent->Parent()->WorldRect();
    const float slack = 0.01f * view.Height();
    const Node* newest = nullptr;
    for (const auto& line : _chatParent->Children()) {
        if (line->IsActive()) newest = line.get();
    }
    for (const auto& line : _chatParent->Children()) {
        if (!line->IsActive()) continue;
        const Rect rect = line->WorldRect();
        const bool whole = rect.Max.y <= view.Max.y + slack && rect.Min.y >= view.Min.y - slack;
        const bool shows = _curState != E_ChatPanelState::Normal || whole || line.get() == newest;
        if (const Handle<CanvasGroup> group = line->GetComponent<CanvasGroup>()) group->Alpha = shows ? 1 : 0;
    }
}

/// Both are offsets from the edges of the box's parent, upward.
void ChatPanel::SetUIBounds(float top, float bottom) const {
    Placement placement = _chatRect->GetPlacement();
    placement.SizeDelta.y = top - bottom;
    placement.Position.y = bottom + placement.Pivot.y * placement.SizeDelta.y;
    _chatRect->SetPlacement(placement);
}

/// A new line, or the oldest one once the box is full.
Handle<ChatContentItem> ChatPanel::TakeLine() {
    if (_contentQueue.empty() || std::ssize(_contentQueue) < _chatMaxCount) {
        return _chatItem->GetNode().Clone(_chatParent)->GetComponent<ChatContentItem>();
    }
    const Handle<ChatContentItem> oldest = _contentQueue.front();
    _contentQueue.pop_front();
    return oldest;
}
