#pragma once
// The utility web API as the workers' tests meet it: a scripted server on 127.0.0.1 that logs
// every account in and answers each resource with what the test sets, pointed to by the
// client's address setting.

#include "core/TInstallSettings.h"
#include "support/TServidorHttpRoteiro.h"

#include <QMap>
#include <QMutex>

#include <nlohmann/json.hpp>

namespace TestSupport {

class TApiTeste {
public:
    TApiTeste()
        : FServidor([this](const TPedidoHttp &pPedido, int) { return Responder(pPedido); })
    {
        TInstallSettings::Set(QStringLiteral("APIUTIL_URL"), FServidor.Url("/api"));
    }

    // The whole answer to requests whose path starts with pCaminho (after "/api").
    void Responder(const QByteArray &pCaminho, int pStatus, const QByteArray &pCorpo)
    {
        QMutexLocker trava(&FLock);
        FRespostas.insert("/api" + pCaminho, TServidorHttpRoteiro::Resposta(pStatus, pCorpo));
    }

    // The requests to pCaminho (after "/api", without the query), in order of arrival.
    QList<TPedidoHttp> Pedidos(const QByteArray &pCaminho) const
    {
        QList<TPedidoHttp> pedidos;
        for (const TPedidoHttp &pedido : FServidor.Pedidos())
            if (pedido.Caminho.left(pedido.Caminho.indexOf('?')) == "/api" + pCaminho
                || pedido.Caminho == "/api" + pCaminho)
                pedidos << pedido;
        return pedidos;
    }
    static nlohmann::ordered_json Corpo(const TPedidoHttp &pPedido)
    {
        return nlohmann::ordered_json::parse(pPedido.Corpo.toStdString());
    }

private:
    QByteArray Responder(const TPedidoHttp &pPedido)
    {
        if (pPedido.Caminho == "/api/v2/sys/login")
            return TServidorHttpRoteiro::Resposta(200, R"({"access_token":"tk","expires_in":60})");
        QMutexLocker trava(&FLock);
        for (auto resposta = FRespostas.cbegin(); resposta != FRespostas.cend(); ++resposta)
            if (pPedido.Caminho.startsWith(resposta.key()))
                return resposta.value();
        return TServidorHttpRoteiro::Resposta(404, R"({"erro":"sem rota"})");
    }

    QMutex FLock;
    QMap<QByteArray, QByteArray> FRespostas;
    TServidorHttpRoteiro FServidor;
};

} // namespace TestSupport
