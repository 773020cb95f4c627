/*
 * Marks the object in Awake, before a later scene load could destroy it.
 */
#include "game/app/DontDestroy.h"

#include "engine/core/GameObject.h"

void DontDestroy::Awake() { rv::GameObject::DontDestroyOnLoad(gameObject()); }
