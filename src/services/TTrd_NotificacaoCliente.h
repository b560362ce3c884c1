#pragma once
// The house notices worker of a login. It serves only the house's customer products: when the
// running program's product code (the version's internal name) is not one of them, as for
// this program, it ends after its first check. A failed connection is reported and retried
// every 5 minutes.
//
// Settings: "NOTIFICACAO_PRODUTOS_CLIENTE", the five product codes, comma-separated; none by
// default, as those products' codes are not this program's to know.

#include "services/TInicioTrabalhador.h"

class TTrd_NotificacaoCliente;

class T_SysControlledInicializationNotificacao : public TInicioTrabalhador<TTrd_NotificacaoCliente> {
    Q_OBJECT
public:
    T_SysControlledInicializationNotificacao()
        : TInicioTrabalhador(T_SysControlledPriority::SysCntrlldPrrt_Low, TBaseDoTrabalhador::SoPropria)
    {
    }
};

class TTrd_NotificacaoCliente : public TTrd_Trabalhador {
public:
    static constexpr int kEsperaAntesMs = 5000;
    static constexpr int kCicloMs = 3600000;
    static constexpr int kCicloAposErroMs = 300000;

    TTrd_NotificacaoCliente();

    static QStringList ProdutosCliente();
    static bool ProdutoCliente(const QString &pCodigo);

protected:
    void Execute() override;

private:
    void Ciclo();
};
