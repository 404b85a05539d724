/*
 * Builds a node tree from an XML layout and the files it includes, and ties named members and taps
 * to custom classes. Reader works by recursion: element checks the depth and hands over to include
 * or node, and both come back to element for what lies below. The first failure sets m_failed,
 * which stops the reading and makes the result null. Members and taps gather in a LayoutScope; a
 * custom class gets a fresh one, from which its loader claims them through LayoutBinder once the
 * children are built.
 */
#include "engine/Layout.h"

#include "base/Log.h"
#include "base/Missing.h"
#include "engine/Director.h"
#include "engine/LayoutKind.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

namespace zelt {
namespace {

constexpr std::string_view rootElement = "layout";
constexpr std::string_view includeElement = "include";

// Gives a readable type name for messages, so that zelt::Label appears as "Label"; the raw name
// serves when demangling fails.
std::string typeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result has to go back through free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string_view text = status == 0 && name ? name.get() : type.name();
    if (text.starts_with("zelt::"))
        text.remove_prefix(6);
    return std::string(text);
}

// The root node has no parent yet, so this stands in for the parent's size.
Size rootSize()
{
    const Director* director = Director::GetSingleton();
    return director ? director->visibleSize() : DirectorOptions{}.frameSize;
}

// children() can also yield text and other nodes that are not elements; leaving them out lets
// callers count and walk only what describes a node.
std::vector<pugi::xml_node> elements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            found.push_back(child);
    }
    return found;
}

/// Nodes nested deeper than this, includes counted, make a layout damaged: the published ones go a few levels deep,
/// and the reading, drawing and freeing of a tree each go down it one call a level.
constexpr int deepestNesting = 64;

/// One layout file, kept while the layout that includes it is read.
struct Document {
    std::string name;
    std::string text;
    pugi::xml_document xml;
    /// Where each line break of the text is, so that every node can say its line without counting them again.
    std::vector<std::ptrdiff_t> breaks;

    // The positions come out in rising order, which the binary search in line needs.
    void findBreaks()
    {
        for (std::ptrdiff_t at = 0; at < std::ssize(text); ++at) {
            if (text[static_cast<size_t>(at)] == '\n')
                breaks.push_back(at);
        }
    }

    int line(std::ptrdiff_t offset) const
    {
        return 1 + static_cast<int>(std::lower_bound(breaks.begin(), breaks.end(), offset) - breaks.begin());
    }
};

/// The attributes of an element, with those of the include that brought it in taking precedence.
using Overrides = std::vector<std::pair<std::string, std::string>>;

// Serves a single read: the failure flag, the documents and the list of loaded nodes are never
// reset, so Layout::read makes a new Reader each time.
class Reader {
public:
    Reader(const LayoutLibrary& library, const Files& files) : m_library(library), m_files(files) {}

    NodePtr read(std::string_view file)
    {
        LayoutScope scope; // what the layout names outside any custom class
        const Document* document = load(file, nullptr);
        if (!document)
            return nullptr;
        // The root file must be on the list before element runs: load looks there for an include
        // that leads back to it, and element names the first entry when the nesting is too deep.
        m_including.emplace_back(file);
        NodePtr root = element(*document, rootOf(*document), rootSize(), scope, {}).node;
        if (!root || m_failed)
            return nullptr;
        for (const auto& [name, entry] : scope.members)
            log::debug("{}:{}: no custom class binds the member {}", entry.file, entry.line, name);
        // Runs only once the whole tree stands without a failure. Nodes were listed after their
        // children, so an inner custom class is told before the one around it.
        for (auto& [node, loader] : m_loaded)
            loader->loaded(*node);
        return root;
    }

private:
    // Reports just the first failure, since later ones may only follow from it.
    void fail(const Document& document, std::ptrdiff_t offset, std::string_view reason)
    {
        if (!m_failed)
            reportMissing("layout", fmt::format("{}:{}: {}", document.name, document.line(offset), reason));
        m_failed = true;
    }

    // The includer is null only for the root file. The check for a circle may still use it freely,
    // because m_including is empty at that point and nothing can match.
    const Document* load(std::string_view file, const Document* includer, std::ptrdiff_t offset = 0)
    {
        // The list holds the files being read right now, not all that were ever read. Including b
        // twice side by side is therefore fine, while a including b including a is refused.
        if (std::find(m_including.begin(), m_including.end(), file) != m_including.end()) {
            fail(*includer, offset, fmt::format("{} includes itself", file));
            return nullptr;
        }
        auto contents = m_files.read(file);
        if (!contents) {
            if (includer)
                fail(*includer, offset, fmt::format("the included {} is missing", file));
            else
                reportMissing("layout", fmt::format("{}:0: no such file", file));
            m_failed = true;
            return nullptr;
        }
        // Callers hold pointers to documents while further includes are loaded. A deque leaves its
        // elements in place when it grows at the end; a vector would move them.
        Document& document = m_documents.emplace_back();
        document.name = file;
        document.text = std::move(*contents);
        document.findBreaks();
        const pugi::xml_parse_result parsed =
            document.xml.load_buffer(document.text.data(), document.text.size(), pugi::parse_default);
        if (!parsed) {
            // The file is there but is not the XML it was published as: damaged, not mistaken.
            reportDamaged("layout", m_files.fullPath(file),
                          fmt::format("line {}: {}", document.line(parsed.offset), parsed.description()));
            m_failed = true;
            return nullptr;
        }
        const pugi::xml_node top = document.xml.document_element();
        if (top.name() != rootElement) {
            fail(document, top.offset_debug(),
                 fmt::format("the file's element is <{}>, not <{}>", top.name(), rootElement));
            return nullptr;
        }
        if (const std::size_t count = elements(top).size(); count != 1) {
            fail(document, top.offset_debug(), fmt::format("<{}> holds {} nodes, not one", rootElement, count));
            return nullptr;
        }
        return &document;
    }

    static pugi::xml_node rootOf(const Document& document)
    {
        return document.xml.document_element().find_child(
            [](pugi::xml_node node) { return node.type() == pugi::node_element; });
    }

    /// A node made from an element, with the z-order its parent adds it at.
    struct Built {
        NodePtr node;
        int z = 0;
    };

    // Puts the root node of the included file where the include stands. It passes on the same
    // parent size and scope, so members named in that file belong to the class around the include.
    Built include(const Document& document, pugi::xml_node xml, Size parentSize, LayoutScope& scope,
                  Overrides overrides)
    {
        const char* file = xml.attribute("file").value();
        if (!*file) {
            fail(document, xml.offset_debug(), "<include> names no file");
            return {};
        }
        // The include's own attributes override those of the included node; an outer include's win over both.
        Overrides mine;
        // "file" is meant for the include itself; passed on, it would reach the included node as
        // an attribute.
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            if (attribute.name() != std::string_view("file"))
                mine.emplace_back(attribute.name(), attribute.value());
        }
        // Outer entries go last because node applies the list in order and the last value for a
        // name stays: x=1 here and x=2 from the outer include end as 2.
        for (auto& entry : overrides)
            mine.push_back(std::move(entry));
        if (!elements(xml).empty()) {
            fail(document, xml.offset_debug(), "<include> holds nodes of its own");
            return {};
        }
        const Document* included = load(file, &document, xml.offset_debug());
        if (!included)
            return {};
        m_including.emplace_back(file);
        Built built = element(*included, rootOf(*included), parentSize, scope, std::move(mine));
        // Taken off again so that a later sibling may include the same file.
        m_including.pop_back();
        return built;
    }

    Built element(const Document& document, pugi::xml_node xml, Size parentSize, LayoutScope& scope,
                  Overrides overrides)
    {
        if (m_failed)
            return {};
        const std::ptrdiff_t offset = xml.offset_debug();
        // The 64th level is still built and the one below it fails. An include takes up one level
        // and the node it brings in another.
        if (m_depth == deepestNesting) {
            // No screen is made so: the layout asked for is not what was published, whichever file it includes
            // holds the node past the bound.
            reportDamaged("layout", m_files.fullPath(m_including.front()),
                          fmt::format("{}:{}: nodes nested more than {} deep", document.name, document.line(offset),
                                      deepestNesting));
            m_failed = true;
            return {};
        }
        ++m_depth;
        Built built = xml.name() == includeElement ? include(document, xml, parentSize, scope, std::move(overrides))
                                                   : node(document, xml, parentSize, scope, std::move(overrides));
        --m_depth;
        return built;
    }

    // Makes one node and everything below it. The order matters: overrides are merged before any
    // attribute is read, the node has its attributes before its children take their parent size
    // from it, and binding comes last, when everything it can name exists.
    Built node(const Document& document, pugi::xml_node xml, Size parentSize, LayoutScope& scope, Overrides overrides)
    {
        const std::ptrdiff_t offset = xml.offset_debug();
        const LayoutKind* kind = LayoutKinds::shared().find(xml.name());
        if (!kind) {
            fail(document, offset, fmt::format("<{}> is no kind of node", xml.name()));
            return {};
        }

        Overrides values;
        for (const pugi::xml_attribute attribute : xml.attributes())
            values.emplace_back(attribute.name(), attribute.value());
        // An override replaces the value of the same name or, where the element has none, is
        // added, so an include can also set attributes that the included file leaves out.
        for (auto& [name, value] : overrides) {
            const auto same =
                std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
            if (same != values.end())
                same->second = std::move(value);
            else
                values.emplace_back(std::move(name), std::move(value));
        }
        LayoutAttributes attributes(std::move(values), parentSize);

        // A custom class starts a scope of its own, which its loader binds.
        const std::optional<std::string> className = attributes.text("class");
        const LayoutLoader* loader = nullptr;
        NodePtr node;
        if (className) {
            loader = m_library.find(*className);
            if (!loader) {
                fail(document, offset, fmt::format("no loader for the class {}", *className));
                return {};
            }
            // A loader without a create function and one that returns null end in the same failure
            // below.
            node = loader->create ? loader->create() : nullptr;
            if (!node) {
                fail(document, offset, fmt::format("the class {} made no node", *className));
                return {};
            }
            // The class has to be of the element's kind, because the kind's read functions are
            // about to be run on the node.
            if (!kind->holds(*node)) {
                fail(document, offset, fmt::format("the class {} is not a {}", *className, kind->name));
                return {};
            }
        } else {
            node = kind->create();
            if (!node) {
                fail(document, offset, fmt::format("no {} could be made", kind->name));
                return {};
            }
        }

        const std::optional<std::string> member = attributes.text("member");
        const std::optional<std::string> selector = attributes.text("onTap");
        const int z = attributes.integer("z").value_or(0);
        // Goes from the kind to its base, the base's base and so on, so that each level reads the
        // attributes it knows; an empty base name ends the walk.
        for (const LayoutKind* level = kind; level;
             level = level->base.empty() ? nullptr : LayoutKinds::shared().find(level->base)) {
            if (level->read)
                level->read(*node, attributes);
        }
        if (selector && !kind->onTap)
            attributes.fail(fmt::format("a {} takes no taps", kind->name));
        // Has to follow all the reads above, since it treats whatever they left as a mistake; a
        // misspelt attribute thus fails the layout instead of being ignored. A failure already
        // noted is kept, as it is the earlier one.
        if (const auto unread = attributes.unread(); !unread.empty() && attributes.failure().empty())
            attributes.fail(fmt::format("<{}> has no attribute {}", kind->name, fmt::join(unread, ", ")));
        if (!attributes.failure().empty()) {
            fail(document, offset, attributes.failure());
            return {};
        }

        const LayoutScope::Entry entry{node, kind, className.value_or(kind->name), document.name,
                                       document.line(offset)};
        // Goes into the surrounding scope even when this node has a custom class, so the class
        // around it can bind the node, while what lies below goes into the node's own scope.
        if (member && !scope.members.emplace(*member, entry).second) {
            fail(document, offset, fmt::format("the member {} is named twice", *member));
            return {};
        }
        // Unlike a member name, a selector may be shared by several nodes, and connect serves them
        // all.
        if (selector)
            scope.taps[*selector].push_back(entry);

        LayoutScope own;
        own.ownerClass = className.value_or("");
        own.ownerFile = document.name;
        own.ownerLine = document.line(offset);
        // Without a custom class the children go on filling the surrounding scope, however deep
        // they lie.
        LayoutScope& inner = loader ? own : scope;
        // Some kinds keep their children in an inner node; that node then also gives the size the
        // children are laid out against.
        Node& holder = kind->holder ? kind->holder(*node) : *node;
        for (const pugi::xml_node child : elements(xml)) {
            // No overrides are passed down: an include changes only the root of the file it brings
            // in, not the nodes below.
            Built built = element(document, child, holder.contentSize(), inner, {});
            if (!built.node)
                return {};
            holder.addChild(std::move(built.node), built.z);
        }

        if (loader) {
            // The binder gets only this class's scope. Members inside a nested custom class are in
            // that class's own scope and cannot be claimed from here.
            if (loader->bind) {
                LayoutBinder binder(own, node);
                loader->bind(*node, binder);
            }
            for (const auto& [name, unclaimed] : own.members) {
                if (!unclaimed.claimed)
                    log::debug("{}:{}: {} does not bind the member {}", unclaimed.file, unclaimed.line, own.ownerClass,
                               name);
            }
            // Only noted for now: the node is not yet added to its parent, so read makes the call
            // after the whole tree is built.
            if (loader->loaded)
                m_loaded.emplace_back(node, loader);
        }
        return {node, z};
    }

    const LayoutLibrary& m_library;
    const Files& m_files;
    std::deque<Document> m_documents;
    std::vector<std::string> m_including;
    std::vector<std::pair<NodePtr, const LayoutLoader*>> m_loaded;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace

NodePtr Layout::read(std::string_view file, const LayoutLibrary& library, const Files& files)
{
    return Reader(library, files).read(file);
}

void Layout::reportWrongRoot(std::string_view file, const std::type_info& type)
{
    reportMissing("layout", fmt::format("{}:1: its root is not a {}", file, typeName(type)));
}

// Gives null, with a report, both for a name that is not there and for a node that is gone or of
// the wrong kind. isKind does the test; the type only supplies the name for the message.
NodePtr LayoutBinder::claim(std::string_view name, const std::type_info& type, bool (*isKind)(const Node&))
{
    const auto found = m_scope.members.find(name);
    if (found == m_scope.members.end()) {
        reportMissing("layout member", fmt::format("{}:{}: {} has no member {} below it", m_scope.ownerFile,
                                                   m_scope.ownerLine, m_scope.ownerClass, name));
        return nullptr;
    }
    LayoutScope::Entry& entry = found->second;
    // Set before the kind is checked, so that a member of the wrong kind is not logged a second
    // time as unbound.
    entry.claimed = true;
    NodePtr node = entry.node.lock();
    if (!node || !isKind(*node)) {
        reportMissing("layout member", fmt::format("{}:{}: member {} of {} is a {}, not a {}", entry.file, entry.line,
                                                   name, m_scope.ownerClass, entry.what, typeName(type)));
        return nullptr;
    }
    return node;
}

// Gives the callback to every node with this selector that still exists, and fails only when no
// node was given it.
bool LayoutBinder::connect(std::string_view name, const LayoutKind::TapCallback& callback)
{
    const auto found = m_scope.taps.find(name);
    if (found == m_scope.taps.end()) {
        reportMissing("layout selector", fmt::format("{}:{}: {} has no node tapping {} below it", m_scope.ownerFile,
                                                     m_scope.ownerLine, m_scope.ownerClass, name));
        return false;
    }
    // onTap can be called unchecked here, because node fails a layout that sets a selector on a
    // kind without one.
    for (LayoutScope::Entry& entry : found->second) {
        entry.claimed = true;
        if (const NodePtr node = entry.node.lock())
            entry.kind->onTap(*node, callback);
    }
    return true;
}

// Hands the answer back unchanged, so a caller can test and log in one expression.
bool LayoutBinder::ownerIs(const std::type_info& type, bool is) const
{
    if (!is)
        log::error("{} binds taps to a {}, which it is not", m_scope.ownerClass, typeName(type));
    return is;
}

} // namespace zelt
