// The client's entry: SDL's main callbacks drive start-up, the loop and
// shutdown.
#define SDL_MAIN_USE_CALLBACKS 1
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <cstdio>
#include <string>

#include "ClientAssembly.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/CommandLine.h"
#include "Core/Utilities/Log/Log.h"

SDL_AppResult SDL_AppInit(void** /*appstate*/, int argc, char* argv[])
{
    vaar::AssembleClient();
    if (Core::StartClient(Core::JoinArguments(argc, argv)))
        return SDL_APP_CONTINUE;
    // The log may not be open: say it where a person starting the program
    // from a terminal sees it too.
    std::fprintf(stderr, "vaar_client: start-up failed: %s\n", Core::StartupFailure().c_str());
    return SDL_APP_FAILURE;
}

SDL_AppResult SDL_AppIterate(void* /*appstate*/)
{
    return Core::IterateClient() ? SDL_APP_CONTINUE : SDL_APP_SUCCESS;
}

SDL_AppResult SDL_AppEvent(void* /*appstate*/, SDL_Event* event)
{
    return Core::HandleClientEvent(*event) ? SDL_APP_CONTINUE : SDL_APP_SUCCESS;
}

void SDL_AppQuit(void* /*appstate*/, SDL_AppResult /*result*/)
{
    Core::ShutdownClient();
}
