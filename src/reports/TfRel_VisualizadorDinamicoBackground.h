#pragma once
// The preview tab of a stored layout run in the background: the fixed reports' preview window
// with a connection of its own to the default database (WIN1252, a read-only transaction, the
// logged-in user told to the server), the layout's run and its worker thread. It refuses to
// close until the run ends: shown, empty, failed or without a layout.

#include "data/TConexao.h"
#include "reports/TfRel_Visualizador.h"

#include <QVariantList>

#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TRelDinamicoExecucao;

class TfRel_VisualizadorDinamicoBackground : public TfRel_Visualizador {
    Q_OBJECT

public:
    // Connects at once; the connection messages of TRel_VisualizadorDinamicoBackground::ErroConexao.
    TfRel_VisualizadorDinamicoBackground(QWidget *AOwner, const TConexao &pConexao);
    ~TfRel_VisualizadorDinamicoBackground() override;

    // The default connection's last connection as the window uses it: user in lower case, WIN1252.
    static TConexao ConexaoDaJanela(const TConexao &pUltima);

    // Loads layout pRelatorioItemID from the default connection, binds the values and starts
    // reading its data; ends in the window's message when the layout cannot be had.
    void Executar(int pRelatorioItemID, const QStringList &pNomes, const QVariantList &pValores);

    TAbsTransaction *Transacao() const { return FTrans; }
    TRelDinamicoExecucao *Execucao() const;

    std::function<void()> OnBeforeExecute;
    QString FImpressora;

private:
    void Concluir();
    void Encerrar(const QString &pTexto, bool pComBarra = false);
    // The data is read: the callback, the barcodes' rule, then the report into the viewer.
    void GerarRelatorio();

    TConexao FConexao;
    std::unique_ptr<TAbsDataBase> FBaseDados;
    TAbsTransaction *FTrans = nullptr;
};
