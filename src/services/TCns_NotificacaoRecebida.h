#pragma once
// The notifications the logged user received on this machine in this program (ALERTA_LOG,
// written by the database as each alert is shown), newest first, with filters on alert type,
// kind of notice, subject, message, period, company. Only this machine's, user's and program's
// rows are ever listed; the other criteria hold for one Abrir.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

#include <QString>

class TCns_NotificacaoRecebida : public TBasePesquisa {
    Q_OBJECT

public:
    static constexpr quint8 kSemFiltro = 255;

    TCns_NotificacaoRecebida(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // The alert type's caption in place of its number.
    void AfterOpenDtSet() override;

    // The current row's kind of notice ("tipo" of METADATA), 0 when it is not a JSON object.
    int getTipoFromMetaData();
    // "dados" of an image or link notice, else empty.
    QString getDadosFromMetaData();

    quint8 Tipo() const { return FTipo; }
    void SetTipo(quint8 pTipo) { FTipo = pTipo; }
    quint8 TipoEnvio() const { return FTipoEnvio; }
    void SetTipoEnvio(quint8 pTipoEnvio) { FTipoEnvio = pTipoEnvio; }
    QString Assunto() const { return FAssunto; }
    void SetAssunto(const QString &pAssunto) { FAssunto = pAssunto; }
    QString Mensagem() const { return FMensagem; }
    void SetMensagem(const QString &pMensagem) { FMensagem = pMensagem; }
    // The period counts only when both ends are set.
    TDateTime DataInicial() const { return FDataInicial; }
    void SetDataInicial(TDateTime pData) { FDataInicial = pData; }
    TDateTime DataFinal() const { return FDataFinal; }
    void SetDataFinal(TDateTime pData) { FDataFinal = pData; }
    int Empresa() const { return FEmpresa; }
    void SetEmpresa(int pEmpresa) { FEmpresa = pEmpresa; }

private:
    quint8 FTipo = kSemFiltro;
    quint8 FTipoEnvio = kSemFiltro;
    QString FAssunto;
    QString FMensagem;
    TDateTime FDataInicial = 0;
    TDateTime FDataFinal = 0;
    int FEmpresa = 0;
};
