/*
 * Enters the engine's own component types in the ComponentRegistry, grouped by area.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Visual.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/Line.h"
#include "engine/widgets/layout/SizeToContent.h"

// The Engine constructor calls this, so the types are registered before the first frame runs. A
// new engine component must be added to one of these lists before templates can name it. The types
// are template arguments, so removing or renaming a class stops the build here instead of
// surfacing later, when a template asks for it.
void RegisterEngineComponents() {
    // Scene
    ComponentRegistry::Add<CanvasGroup, Clip, Cover>();

    // Drawing
    ComponentRegistry::Add<Camera, SpriteRenderer, Image, Label, ParticleEmitter>();

    // Widgets
    ComponentRegistry::Add<Canvas, HitArea, EventTrigger>();
    ComponentRegistry::Add<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView>();
    ComponentRegistry::Add<Row, Column, Grid, SizeToContent, Floating, Flexible>();

    // Motion
    ComponentRegistry::Add<Animator>();

    // Sound
    ComponentRegistry::Add<AudioListener, AudioSource>();
}
