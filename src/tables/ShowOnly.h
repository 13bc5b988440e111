#pragma once

#include "engine/scene/SceneObject.h"

/// Activates the object at `index` and deactivates all the others; an index outside the list shows none.
template <class Objects>
void ShowOnly(const Objects& objects, int index) {
    int position = 0;
    for (engine::SceneObject* object : objects) object->SetActive(position++ == index);
}
