// vaar_test_server: the local test server for the client's way into the
// world. Usage:
//
//   vaar_test_server --deployment DIR/deployment.cfg --setup FILE.json
//                    [--transcript FILE] [--port-file FILE] [--bind ADDRESS]
//
// The keys, version and serial come from the client's deployment.cfg; the
// servers, accounts and characters from the setup file. The connect
// server's port is printed (and written to the port file) once both
// servers listen. SIGINT or SIGTERM ends it.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "TestServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

struct Arguments {
    std::string deployment;
    std::string setup;
    std::string transcript;
    std::string portFile;
    std::string bind = "127.0.0.1";
};

bool Parse(int argc, char** argv, Arguments& out)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--deployment")
            out.deployment = value;
        else if (key == "--setup")
            out.setup = value;
        else if (key == "--transcript")
            out.transcript = value;
        else if (key == "--port-file")
            out.portFile = value;
        else if (key == "--bind")
            out.bind = value;
        else
            return false;
    }
    return argc % 2 == 1 && !out.deployment.empty() && !out.setup.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: vaar_test_server --deployment deployment.cfg --setup setup.json [--transcript file] "
                     "[--port-file file] [--bind address]\n");
        return 2;
    }
    std::ifstream file(args.deployment, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "vaar_test_server: %s cannot be opened\n", args.deployment.c_str());
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    const auto deployment = Data::Deployment::DeploymentConfig::Parse(text.str(), problems);
    const auto keys = Tools::TestServer::ReadServerKeys(deployment, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "vaar_test_server: %s\n", problem.c_str());
    if (!keys)
        return 1;
    std::string error;
    auto setup = Tools::TestServer::LoadServerSetup(args.setup, error);
    if (!setup) {
        std::fprintf(stderr, "vaar_test_server: %s\n", error.c_str());
        return 1;
    }
    auto server = Tools::TestServer::TestServer::Start(std::move(*setup), *keys, error, args.bind);
    if (!server) {
        std::fprintf(stderr, "vaar_test_server: %s\n", error.c_str());
        return 1;
    }
    if (!args.transcript.empty()) {
        if (!server->GetTranscript().WriteTo(args.transcript)) {
            std::fprintf(stderr, "vaar_test_server: %s cannot be written\n", args.transcript.c_str());
            return 1;
        }
        server->GetTranscript().Add(Tools::TestServer::EntryKind::Event,
                                    "listening: connect server on port " + std::to_string(server->ConnectPort()) +
                                        ", game server on port " + std::to_string(server->GamePort()));
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("vaar_test_server: connect server on %s:%u, game server on port %u\n", args.bind.c_str(),
                static_cast<unsigned>(server->ConnectPort()), static_cast<unsigned>(server->GamePort()));
    std::fflush(stdout);
    if (!args.portFile.empty()) {
        // Written whole under a temporary name first, so a reader never sees half a number.
        const std::string temporary = args.portFile + ".part";
        std::ofstream(temporary) << server->ConnectPort() << "\n";
        if (std::rename(temporary.c_str(), args.portFile.c_str()) != 0) {
            std::fprintf(stderr, "vaar_test_server: %s cannot be written\n", args.portFile.c_str());
            return 1;
        }
    }
    while (g_stop == 0)
        server->Poll(200);
    return 0;
}
