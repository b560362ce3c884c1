#pragma once
// The read side of the technical calls. TCns_ChamadoTecnico lists calls by one-shot filters,
// newest first, and whatever the filters keeps only the calls the logged-in user may see;
// TCns_ChamadoTecnicoInteracao lists the messages of one call, oldest first, marking the
// user's own (LKP_MINE "S"). Texts typed into the filters reach the statement only as bound
// parameters.
//
// Visibility, with D the viewer's job type (Cargo; 255 when none is given) and R1/R2 the two
// restrictions described in the source:
//   right to see every call, no supervisor, a job type     every call
//   right to see every call, no supervisor, no job type    R1(255): own calls, supervisors' calls
//   right to see every call, supervisor, no job type       every call
//   right to see every call, supervisor, a job type        R2(D)
//   no such right, no job type                             R2(255): own calls, calls he answers for
//   no such right, a job type                              R2(D)

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

#include <QString>

enum class TChamadoPeriodo : quint8 { ChmdPer_Inicio, ChmdPer_Fim };

class TCns_ChamadoTecnico : public TBasePesquisa {
    Q_OBJECT

public:
    static constexpr quint8 kSemFiltro = 255;

    TCns_ChamadoTecnico(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int Codigo = 0;
    int Empresa = 0;
    int Sistema = 0;
    int Versao = 0;
    int Cliente = 0;
    int Usuario = 0;
    int UsuarioAd = 0;
    int Tarefa = 0;
    QString Assunto;
    QString Descricao;
    TChamadoPeriodo Periodo = TChamadoPeriodo::ChmdPer_Inicio;
    TDateTime DataIni = 0;
    TDateTime DataFin = 0;
    quint8 Cargo = kSemFiltro;
    quint8 Status = kSemFiltro;
    quint8 Tipo = kSemFiltro;
    quint8 Situacao = kSemFiltro;
    quint8 Conclusao = kSemFiltro;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // "Data Início", "Data Fim".
    static QString TextoPeriodo(TChamadoPeriodo pPeriodo);

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    bool DatasValidas() const;
    QString Visibilidade() const;
};

class TCns_ChamadoTecnicoInteracao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int CodigoChamado = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
