#pragma once

#include <deque>
#include <string>

#include "framework/MonoSingleton.h"
#include "net/chat/Protocol.h"

class Button;
class InputField;
class Label;
class ScrollView;

/// One line of the chat. The sender's name and words are drawn as they are, tags and all, and another player's on
/// one line.
class ChatContentItem : public Component {
public:
    void Describe(Fields& field) override;
    void Init(E_ChatType type, bool isOwner, const std::string& name, const std::string& content) const;
    /// Cuts the line to the rows that fit that height, ending it in "…"; 0 lets it show all.
    void FitRows(float height) const;

private:
    Handle<Label> _text;
};

/// The chat box: the latest lines and, once extended, a field to write in. The player's own line shows when the
/// server sends it back.
class ChatPanel : public MonoSingleton<ChatPanel> {
public:
    enum class E_ChatPanelState { Normal, Extend, Input };

    void Describe(Fields& field) override;

    void ResponeChat(E_ChatType chatType, bool isOwner, const std::string& name, const std::string& content);
    void Hide() { ChatExtend(E_ChatPanelState::Normal); }
    /// Lifts the box above a soft keyboard.
    void Select() { ChatExtend(E_ChatPanelState::Input); }
    void DeSelect() { Hide(); }
    /// Sends the field's text.
    void Chat();
    /// Sends the text as it stands, unless it is only white space, and clears the field.
    void Chat(std::string content);

private:
    void Start() override;
    void OnClickExtendBtn();
    void ChatExtend(E_ChatPanelState state);
    void SetUIBounds(float top, float bottom) const;
    void ShowWholeLines() const;
    ScrollView& Scroll() const;
    /// The height to which each line is cut: the collapsed box's, else none.
    float RoomForALine() const;
    Handle<ChatContentItem> TakeLine();

    /// How far below its full height the collapsed box ends.
    int _topOffset = 832;
    int _chatMaxCount = 50;
    Handle<Node> _chatRect, _chatParent, _inputRoot;
    Handle<InputField> _chatContentField;
    Handle<Button> _sendBtn, _extendBtn;
    Handle<ChatContentItem> _chatItem;
    /// Oldest first.
    std::deque<Handle<ChatContentItem>> _contentQueue;
    E_ChatPanelState _curState = E_ChatPanelState::Normal;
};
