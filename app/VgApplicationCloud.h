#pragma once
// The cloud services the application owns beside its cloud client: the image library model,
// the collection service and the project uploader, with what they read of the application.
#include <memory>

class CloudProjectSource;
class ImageDataManager;
class QQmlContext;
class VgApplication;
class VgCloudUploader;
class VgUserService;

class VgApplicationCloudServices
{
public:
    // Wires the services to the application's cloud client and starts the library download.
    explicit VgApplicationCloudServices(VgApplication* app);
    // Ends the uploader while the application it reads is whole.
    ~VgApplicationCloudServices();
    VgApplicationCloudServices(const VgApplicationCloudServices&) = delete;
    VgApplicationCloudServices& operator=(const VgApplicationCloudServices&) = delete;

    // The QML types and the context properties of the services.
    void registerQml(QQmlContext* context);

    ImageDataManager* imageLibrary = nullptr;
    VgUserService* userService = nullptr;
    VgCloudUploader* uploader = nullptr;

private:
    std::unique_ptr<CloudProjectSource> source;
};
