// A host whose packaged page is the scene test page.
#include "host/core/resource_table.hpp"
#include "host/shell/startup.hpp"

int main(int argc, char** argv) { return lks::host::run(argc, argv, lks::host::packagedResources()); }
