/*
 * Turns template files into node trees and keeps each for later calls. Parsing gathers the file's
 * own pieces on top of the shared ones, expands the single root and hands it to the Builder. The
 * Builder first creates all nodes and components, then sets the fields, so a field can refer to
 * any node of the tree. The shared pieces are read at initialisation.
 */
#include "engine/templates/Templates.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/templates/NodeAttributes.h"

namespace {

constexpr std::string_view Extension = ".xml";

/// Builds in two passes, since a field may refer to a node further down the file.
class Builder {
public:
    std::unique_ptr<Node> Build(Markup root) {
        auto node = std::make_unique<Node>("");
        AddNodes(root, *node);
        for (const auto& [element, target] : _built) {
            Blame(*element, [&] {
                for (const auto& [attribute, text] : element->Attributes) SetField(*target, attribute, text);
            });
        }
        return node;
    }

private:
    template <class Step>
    static void Blame(const Markup& element, Step step) {
        try {
            step();
        } catch (const std::runtime_error& error) {
            // Puts the element's file and line in front of the message, which the code that throws
            // does not know.
            throw MarkupError(element.Origin, error.what());
        }
    }

    void AddNodes(Markup& element, Node& node) {
        node.Name = element.Take("name", element.Tag);
        Blame(element, [&] {
            // These are removed from the element here, so that the second pass finds only
            // component fields among its attributes.
            TakeNodeAttributes(element, node);
            if (element.Tag != "Node") AddComponent(node, element.Tag);
            // Added after the tag's own component, which therefore gets the first chance at a
            // field written without a class.
            for (const std::string& className : Words(element.Take("with"))) AddComponent(node, className);
        });
        // Points into the markup that Build owns, so the element tree must not change shape until
        // the second pass is done.
        _built.emplace_back(&element, &node);
        for (Markup& child : element.Children) AddNodes(child, *Node::Create("", &node));
    }

    static void AddComponent(Node& node, const std::string& className) {
        const Component::Factory factory = ComponentRegistry::Find(className);
        if (!factory) throw std::runtime_error("unknown component or piece " + className);
        node.AddComponent(factory);
    }

    /// "field" goes to the first component that has it, "Class.field" to the one of that class.
    static void SetField(Node& node, const std::string& attribute, const std::string& text) {
        const std::vector<std::string> names = Split(attribute, '.');
        for (const auto& component : node.Components()) {
            // "Clip.enabled" splits into "Clip" and "enabled", and passes over components of other
            // classes. A plain "enabled" goes to the node's first component.
            if (names.size() > 1 && TypeName(typeid(*component)) != names.front()) continue;
            if (names.back() == "enabled") return component->SetEnabled(FieldType<bool>::Parse(text, node));
            if (Fields(*component).Set(names.back(), text)) return;
        }
        throw std::runtime_error(fmt::format("{} has no attribute {}", node.Name, attribute));
    }

    std::vector<std::pair<const Markup*, Node*>> _built;
};

}  // namespace

const Node* Templates::Load(std::string_view path) {
    // The entry is made before the file is read, so a missing or broken template stays as null and
    // later calls neither read nor report it again.
    const auto [entry, isNew] = Instance()._loaded.try_emplace(std::string(path));
    if (const auto text = isNew ? Resources::Read(path, Extension) : std::nullopt) {
        // If parsing throws, the assignment does not happen and the entry stays null.
        Guard("a template", [&] { entry->second = Parse(*text, std::string(path).append(Extension)); });
    }
    return entry->second.get();
}

std::vector<const Node*> Templates::LoadAll(std::string_view folder) {
    std::vector<const Node*> all;
    for (const std::string& path : Resources::List(folder, Extension)) {
        // Skips the null entries of broken files, so callers get usable pointers only.
        if (const Node* loaded = Load(path)) all.push_back(loaded);
    }
    return all;
}

Handle<Node> Templates::Instantiate(std::string_view path, Node* parent) {
    if (const Node* loaded = Load(path)) return loaded->Clone(parent);
    ReportFault(fmt::format("no template {}", path));
    return nullptr;
}

std::unique_ptr<Node> Templates::Parse(std::string_view text, std::string_view fileName) {
    // Lives for this one parse, so a file's own pieces and values do not reach other templates.
    Pieces pieces(&Instance()._sharedPieces);
    std::vector<Markup> roots = pieces.Define(Markup::Parse(text, fileName));
    if (roots.size() != 1) throw MarkupError(std::string(fileName), "a template has exactly one root");
    return Builder().Build(pieces.Expand(std::move(roots.front())));
}

void Templates::OnInit() {
    for (const std::string& path : Resources::List("Pieces", Extension)) {
        // Guarded file by file, so that one bad file does not keep the rest from loading.
        Guard("the shared pieces", [&] {
            const std::string text = Resources::Read(path, Extension).value_or("");
            const auto others = _sharedPieces.Define(Markup::Parse(text, std::string(path).append(Extension)));
            // Checked after Define, so the pieces of such a file remain usable although the fault
            // is raised.
            if (!others.empty()) throw MarkupError(others.front().Origin, "only <Piece> and <Values> belong here");
        });
    }
}
