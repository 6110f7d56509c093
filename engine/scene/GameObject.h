#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{

class Scene;

/// A named object in a scene. Owns its components and its children. Destroy() only marks: the engine
/// frees marked objects at the end of the frame, so a callback may destroy its own host and return.
class GameObject : public Object
{
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyMarked)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyMarked)
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (includeInactive || ActiveInHierarchy())
            if (T* t = GetComponent<T>())
                return t;
        for (const auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        ForEachInHierarchy(
            [&](GameObject& o)
            {
                if (includeInactive || o.ActiveInHierarchy())
                    for (T* t : o.GetComponents<T>())
                        out.push_back(t);
            });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    GameObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject& GetChild(std::size_t index) const { return *children.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    /// A child by path, names separated by '/': "Botao/IconeLock".
    GameObject* Find(const std::string& path) const;
    GameObject& CreateChild(const std::string& childName);
    /// Moves this object under `newParent` (nullptr: a root of its scene). `worldPositionStays` keeps the
    /// world position, rotation and scale.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    Scene* GetScene() const { return scene; }
    bool IsDestroyMarked() const { return destroyMarked; }
    // For the engine's copy and teardown code.
    void AdoptComponent(std::unique_ptr<Component> component);
    void AdoptChild(std::unique_ptr<GameObject> child);
    void MarkDestroyed();

    /// Calls f on this object and every descendant, parents first.
    template <class F>
    void ForEachInHierarchy(F&& f)
    {
        f(*this);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->ForEachInHierarchy(f);
    }
    template <class F>
    void ForEachInHierarchy(F&& f) const
    {
        const_cast<GameObject*>(this)->ForEachInHierarchy(f);
    }

    /// Finds an active object by name (or path) in every loaded scene.
    static GameObject* FindObject(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindObjectsWithTag(const std::string& tag);

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void SetScene(Scene* s);
    void ActivationChanged(bool nowActive);

    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool destroyMarked = false;
};

/// Copies an object with its components and children (the copy is named like the original, with
/// " (Clone)" appended); handles into the original are re-pointed at the copy. In a loaded scene the copy
/// comes to life at the frame's flush (at once when called outside a frame).
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector2 worldPosition, GameObject* parent = nullptr);
/// Marks an object (and its children) or a component for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Destroys after `seconds` of game time.
void Destroy(GameObject* object, float seconds);

} // namespace engine
