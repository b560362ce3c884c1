#pragma once
// The process-wide store of TEF transactions whose payment is not yet recorded. For now it is
// created at start-up with an empty list, and nothing in this program adds to it or looks in
// it; the transaction data and the look-up come with the TEF payments.

#include <QList>
#include <QObject>

struct TDadosPendente { };

class T_TefDadosPendente : public QObject {
    Q_OBJECT

public:
    explicit T_TefDadosPendente(QObject *AOwner = nullptr);
    ~T_TefDadosPendente() override;

    // Obtains the store, creating it, and gives it an empty list.
    static void INICIALIZAR();
    // Creates the store when it does not exist yet.
    static T_TefDadosPendente &getInstance();

    QList<TDadosPendente> &DadosPendente() { return FDadosPendente; }

private:
    QList<TDadosPendente> FDadosPendente;
};
