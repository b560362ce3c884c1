#pragma once
// The ground of the workday control report's tests: a fresh database as the default
// connection (the report fixture's, which also closes the previews a test leaves open), two
// support technicians of one department and one of another, and helpers that write their
// punches and attendances the way the time clock and the support desk do.

#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "fixedreports/TDMRel_ControleJornadaSuporte.h"

#include <QStringList>

namespace TestJornada {

// Parties (CADASTRO.ID) of the technicians and their departments.
inline constexpr int kAna = 10;
inline constexpr int kBruno = 11;
inline constexpr int kCarla = 12;
inline constexpr int kSuporte = 1;
inline constexpr int kImplantacao = 2;
// A Monday.
inline const QString kDia = QStringLiteral("2026-03-02");

class TJornadaTeste : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
        Executar(
            QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'SUPORTE N1', 1)"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2, 'VENDAS', 4)"));
        Executar(QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'SUPORTE')"));
        Executar(
            QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (2, 'IMPLANTACAO')"));
        Pessoa(kAna, QStringLiteral("ANA"), 1, kSuporte);
        Pessoa(kBruno, QStringLiteral("BRUNO"), 1, kSuporte);
        Pessoa(kCarla, QStringLiteral("CARLA"), 1, kImplantacao);
        // A salesman with punches of his own, never a technician.
        Pessoa(13, QStringLiteral("DAVI"), 2, kSuporte);
        Batidas(13, kDia, { QStringLiteral("08:00"), QStringLiteral("18:00") });
    }

    void Pessoa(int pId, const QString &pNome, int pFuncao, int pDepartamento)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
                                "values (%1, '%2', '%2', 'S', 1)")
                     .arg(pId)
                     .arg(pNome));
        Executar(
            QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) "
                           "values (%1, %1, %2, %3)")
                .arg(pId)
                .arg(pFuncao)
                .arg(pDepartamento));
    }

    // Punches "hh:mm" of one day (status 0 unless given).
    void Batidas(int pFuncionario, const QString &pDia, const QStringList &pHoras, int pStatus = 0)
    {
        for (const QString &hora : pHoras)
            Executar(QStringLiteral(
                "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) "
                "values (next value for GEN_REPN_BATIDA, %1, '%2', '%2', '%3', %4, 0)")
                         .arg(pFuncionario)
                         .arg(pDia, hora)
                         .arg(pStatus));
    }

    // One ticket of kind pTipo with one attendance from pInicio to pFim ("yyyy-mm-dd hh:mm", an
    // empty end for one still open).
    void Atendimento(int pTecnico, const QString &pInicio, const QString &pFim, int pTipo = 0)
    {
        const int ticket = ++FTickets;
        Executar(QStringLiteral(
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_TECNICO, STATUS, TIPO_SUPORTE, "
            "PROBLEMA, DATA_INICIAL) values (%1, '%2', 500, %3, 3, %4, 'Sem nota', '%5')")
                     .arg(ticket)
                     .arg(QString::number(ticket).rightJustified(10, u'0'))
                     .arg(pTecnico)
                     .arg(pTipo)
                     .arg(pInicio));
        Executar(QStringLiteral(
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, "
            "DATA_FINAL) values (next value for GEN_NEW_SUPORTE_ATENDIMENTO, %1, %2, '%3', %4)")
                     .arg(ticket)
                     .arg(pTecnico)
                     .arg(pInicio, pFim.isEmpty() ? QStringLiteral("null") : u'\'' + pFim + u'\''));
    }

    // A module of the report as the screen makes one; freed by the test unless handed over.
    static std::unique_ptr<TDMRel_ControleJornadaSuporte> Modulo(double pOciosidade = 0)
    {
        auto modulo = std::make_unique<TDMRel_ControleJornadaSuporte>();
        modulo->FOciosidade = pOciosidade;
        return modulo;
    }

    int FTickets = 0;
};

} // namespace TestJornada
