#pragma once

#include "Database.h"
#include "GatewayHandlers.h"
#include "ObjectStore.h"
#include "Settings.h"
#include "TestControl.h"

#include <QAbstractHttpServer>
#include <memory>

class QTcpSocket;

// The gateway stand-in: gateway methods, map pages, images, object store and, in test mode,
// the fault and reset endpoints, all on one loopback port.
class GatewayServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit GatewayServer(GatewaySettings settings, QObject *parent = nullptr);
    ~GatewayServer() override;

    // Opens (and on first start seeds) the data folder, then listens on 127.0.0.1.
    bool start(QString *error);
    quint16 port() const { return m_settings.port; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    bool openData(QString *error);
    void resetData();
    void handleGateway(const QString &method, const QHttpServerRequest &request, QTcpSocket *socket);
    void handleImage(const QHttpServerRequest &request, QTcpSocket *socket);
    void handleTest(const QString &action, const QHttpServerRequest &request, QTcpSocket *socket);
    void reply(const QHttpServerRequest &request, QTcpSocket *socket, int status, const QByteArray &contentType,
               const QByteArray &body);

    GatewaySettings m_settings;
    Database m_db;
    std::unique_ptr<GatewayHandlers> m_handlers;
    std::unique_ptr<ObjectStore> m_store;
    TestControl m_faults;
};
