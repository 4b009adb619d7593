/*
 * Fills in the engine's settings and hands it control; the run call's result becomes the exit
 * code.
 */
#include "app/Boot.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
  engine::AppConfig config;
  config.title = "Dorvalin";
  config.firstScene = "PreTitleScene";
  config.boot = RuntimeInitializeApplication;
#ifndef NDEBUG
  config.logByDefault = true;
#endif
  return engine::Application::run(argc, argv, config);
}
