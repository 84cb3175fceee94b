/*
 * Sets up an engine, an offscreen window and a renderer, stacks three stretched pictures, two of
 * them translucent, and times each frame from update to finished drawing.
 */
#include "bench/Layers.h"

#include "engine/Engine.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

Samples TimeThreeLayers(int frames) {
    Engine engine;
    Window window("bench", 540, 960, Window::Kind::Offscreen);
    Renderer renderer;
    Templates::Parse(R"(<Canvas>
          <Image sprite="Sprites/Backdrop/Arena" stretch="0 0 0 0"/>
          <Image sprite="Sprites/Backdrop/Town" stretch="0 0 0 0" color="#FFFFFFC0"/>
          <Image sprite="Sprites/Backdrop/Tower" stretch="0 0 0 0" color="#FFFFFF80"/>
        </Canvas>)",
                     "layers.xml")
        ->Clone(nullptr);
    Samples times;
    // Counting from -1 runs one frame more than it keeps: 5 gives six frames and five samples.
    for (int frame = -1; frame < frames; ++frame) {
        const Stopwatch watch;
        engine.RunFrame(1.0 / 60);
        renderer.Draw();
        renderer.Finish();
        // The first frame loads the pictures.
        if (frame >= 0) times.Add(watch.Milliseconds());
    }
    return times;
}
