#pragma once
// The vision configuration: five sections by value and the path of the file it was read from.
// One process-wide instance; readers and writers of "configComputerVision.json" for any structure.
#include "ConfigDetectCross.h"
#include "ConfigLogger.h"
#include "ConfigModelInference.h"
#include "ConfigTools.h"
#include "QM44AF110.h"

#include <memory>
#include <string>

class VXCONFIG_EXPORT Configuration : public ConfigurationBase
{
public:
    Configuration();

    rttr::type getConfigType() const override;
    void updateChildren() override;
    void applyChildren() override;
    void setJsonPath(const std::string& path) override;
    std::string getJsonPath() const override;

    static std::shared_ptr<Configuration> getInstance();
    // Drops the process-wide reference; holders keep their object.
    static void destroyInstance();
    // Read a JSON file or text into target; a missing section is a warning, a missing field an error.
    static int deserializeFromFile(std::shared_ptr<ConfigurationBase> target, const std::string& path);
    static int deserializeFromStr(std::shared_ptr<ConfigurationBase> target, const std::string& text);
    // Write target as JSON indented by four, members in byte order of their keys.
    static int serializeToFile(std::shared_ptr<ConfigurationBase> config, const std::string& path);
    static int serializeToStr(std::shared_ptr<ConfigurationBase> config, std::string& text);

    // The file named by the vision log's start (the program's settings folder), else the working
    // directory's.
    std::string jsonPath;
    QM44AF110 configQM44AF110;
    ConfigDetectCross configDetectCross;
    ConfigLogger configLogger;
    ConfigModelInference configModelInference;
    ConfigTools configTools;

    RTTR_ENABLE(ConfigurationBase)

private:
    template <typename Section>
    void applyChild(const char* key, Section& section);
};
