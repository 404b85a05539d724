#pragma once

#include "engine/Files.h"
#include "engine/LayoutBinder.h"
#include "engine/Node.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zelt {

/// How a layout makes an object of a custom class, lets it bind its nodes, and tells it the layout has been read.
struct LayoutLoader {
    std::function<NodePtr()> create;
    std::function<void(Node&, LayoutBinder&)> bind;
    std::function<void(Node&)> loaded;
};

/// Whether `View` has a `create()` of its own: one inherited from an engine class would make the base class.
template <class View>
concept CreatesItself = requires
{
    {
        View::create()
        } -> std::convertible_to<std::shared_ptr<View>>;
};
template <class View>
concept BindsLayout = requires(View& view, LayoutBinder& binder)
{
    view.bind(binder);
};
template <class View>
concept HearsLayoutLoaded = requires(View& view)
{
    view.onLayoutLoaded();
};

/// The loader of a view class: it is made with `View::create()` (or constructed when there is none; a null result
/// fails the layout), binds in `bind(LayoutBinder&)`, and hears `onLayoutLoaded()` when it has one.
template <class View>
struct ViewLoader {
    static LayoutLoader loader()
    {
        LayoutLoader loader;
        loader.create = []() -> NodePtr {
            if constexpr (CreatesItself<View>)
                return View::create();
            else
                return std::make_shared<View>();
        };
        if constexpr (BindsLayout<View>)
            loader.bind = [](Node& view, LayoutBinder& binder) { static_cast<View&>(view).bind(binder); };
        if constexpr (HearsLayoutLoaded<View>)
            loader.loaded = [](Node& view) { static_cast<View&>(view).onLayoutLoaded(); };
        return loader;
    }
};

/// The custom classes a layout may name, by class name.
class LayoutLibrary {
public:
    void add(std::string className, LayoutLoader loader) { m_loaders[std::move(className)] = std::move(loader); }

    template <class View>
    void add(std::string className)
    {
        add(std::move(className), ViewLoader<View>::loader());
    }

    const LayoutLoader* find(std::string_view className) const
    {
        const auto found = m_loaders.find(className);
        return found == m_loaders.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, LayoutLoader, std::less<>> m_loaders;
};

/// Reads the layout files of screens (their format is in docs/layouts.md). A layout that is missing, is not
/// well-formed, or names a kind, class, attribute or include it cannot have gives null and one log line naming the
/// file and line. Custom classes bind their members as soon as their part of the layout is built; once the whole
/// layout is read, each hears that it was loaded, children before their parents.
class Layout {
public:
    static NodePtr read(std::string_view file, const LayoutLibrary& library = {}, const Files& files = Files::shared());

    /// The same, null too when the layout's root is not a `Root`.
    template <class Root>
    static std::shared_ptr<Root> read(std::string_view file, const LayoutLibrary& library = {},
                                      const Files& files = Files::shared())
    {
        NodePtr node = read(file, library, files);
        auto root = std::dynamic_pointer_cast<Root>(node);
        if (node && !root)
            reportWrongRoot(file, typeid(Root));
        return root;
    }

private:
    static void reportWrongRoot(std::string_view file, const std::type_info& type);
};

} // namespace zelt
