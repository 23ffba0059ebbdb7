#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1 (or another address of this machine)
// with an ephemeral port that plays the update server and the partner's
// download site in tests. Each path serves
// a canned answer; a path without one answers 404. Every connection carries
// one request and is closed after its answer.
//
// Answers can be made to fail the way real servers and networks do: a reset
// in the middle of the body, a body without Content-Length, a body that
// trickles in, one that stops half-way and never ends.
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    enum class Fault {
        None,
        ResetMidBody,    // half of the body, then a TCP reset
        NoContentLength, // no length header; the end of the body closes
        SlowBody,        // the body in chunks of chunkSize every chunkIntervalMs
        StallMidBody,    // half of the body, then nothing more, ever
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = QByteArrayLiteral("application/octet-stream");
        QByteArray location; // Location header, for redirects
        QByteArray contentEncoding; // Content-Encoding header, when set
        Fault fault = Fault::None;
        int chunkSize = 1024;
        int chunkIntervalMs = 20;
    };

    static Response bytes(const QByteArray &body, Fault fault = Fault::None);
    static Response json(const QByteArray &body);
    static Response html(const QByteArray &body);
    static Response status(int status);
    static Response redirect(const QByteArray &location, int status = 302);
    // `body` packed as gzip and labelled so, whatever the client asked for.
    static Response gzipped(const QByteArray &body);
    // The gzip file format (RFC 1952) of `data`, one member.
    static QByteArray gzip(const QByteArray &data);

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    // Listens on `address` (127.0.0.1 unless told) with a port the system
    // picks.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const;
    // "http://<address>:<port>", without a trailing slash.
    QString baseUrl() const;

    void serve(const QString &path, const Response &response);
    void clearRoutes();

    // The paths of the requests received, in order.
    QStringList requests() const { return m_requests; }
    int requestCount(const QString &path) const { return m_requests.count(path); }
    // The heads of the requests received (request line and header lines,
    // without the blank line), in order.
    QList<QByteArray> requestHeads() const { return m_heads; }
    void clearRequests()
    {
        m_requests.clear();
        m_heads.clear();
    }
    // Connections accepted so far, whether or not they sent a request.
    int connectionCount() const { return m_connections; }

signals:
    void requestReceived(const QString &path);

private:
    void acceptConnection();
    void answer(class QTcpSocket *socket, const QString &path);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
    QList<QByteArray> m_heads;
    int m_connections = 0;
};
