#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/templates/Pieces.h"

/// Trees of nodes read from XML files (docs/assets.md). A template stays outside the scene and never wakes;
/// Clone() gives a live copy.
class Templates : public Singleton<Templates> {
public:
    /// Null when there is no such file, or when it is broken, which is reported with file and line.
    static const Node* Load(std::string_view path);
    /// Every sound template of a folder and its subfolders.
    static std::vector<const Node*> LoadAll(std::string_view folder);
    /// A live copy under the parent (by default the scene's root). A missing template is reported and gives none.
    static Handle<Node> Instantiate(std::string_view path, Node* parent = nullptr);

    /// Reads a template from text. Throws MarkupError.
    static std::unique_ptr<Node> Parse(std::string_view text, std::string_view fileName);

private:
    void OnInit() override;

    Pieces _sharedPieces;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> _loaded;
};
