#pragma once
// What the ticket-list tests share: the support fixture with the logged-in user as the
// technician Ana (101), Bruno (102) as the other technician, company groups 1 "NORMAL" and
// 2 "VIP" (preferential), the customers 1001 (group 1), 1002 (group 2) and 1003 (no group),
// and tickets written straight into NEW_SUPORTE with the columns each case needs.

#include "../setup/SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

#include <QList>

class TFilaSuporteTeste : public TSuporteTeste {
protected:
    static constexpr int kAna = 101;
    static constexpr int kBruno = 102;

    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 101 where ID = 3"));
        Executar(QStringLiteral("update CADASTRO set FANTASIA = 'ANA T.' where ID = 101"));
        Executar(QStringLiteral("update CADASTRO set FANTASIA = 'BRUNO T.' where ID = 102"));
        Executar(QStringLiteral(
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, TIPO_ATENDIMENTO) values (1, 'NORMAL', 0)"));
        Executar(QStringLiteral(
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, TIPO_ATENDIMENTO) values (2, 'VIP', 1)"));
        Executar(QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FK_CADASTRO_GRUPO, CHK_REPLICACAO, STATUS) values "
            "(1001, 'MERCADO BOM PRECO', 1, 'S', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FK_CADASTRO_GRUPO, STATUS) values "
                                "(1002, 'FARMACIA VIDA', 2, 1)"));
        Executar(QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1003, 'PADARIA SOL', 1)"));
    }

    // A ticket of customer pEmpresa (0: none) held by pTecnico (0: none), opened pMinutos
    // minutes before the server's current time, in department 10 at grade 1, of the kind
    // support; pExtra sets further columns ("STATUS = 3, TAG = '|1|'").
    void Ticket(
        int pID, int pStatus, int pEmpresa, int pTecnico, int pMinutos, const QString &pExtra = QString())
    {
        Executar(QStringLiteral(
            "insert into NEW_SUPORTE (ID, PROTOCOLO, STATUS, FK_EMPRESA, FK_TECNICO, "
            "FK_USUARIO_DIGITACAO, FK_CADASTRO_DEPARTAMENTO, GRAU, TIPO_SUPORTE, DATA_INICIAL) "
            "values (%1, '%2', %3, %4, %5, 3, 10, 1, 0, "
            "dateadd(-%6 minute to current_timestamp))")
                     .arg(pID)
                     .arg(pID, 10, 10, QLatin1Char('0'))
                     .arg(pStatus)
                     .arg(pEmpresa ? QString::number(pEmpresa) : QStringLiteral("null"))
                     .arg(pTecnico ? QString::number(pTecnico) : QStringLiteral("null"))
                     .arg(pMinutos));
        if (!pExtra.isEmpty())
            Executar(QStringLiteral("update NEW_SUPORTE set %1 where ID = %2").arg(pExtra).arg(pID));
    }

    static QList<int> Ids(TDataSet &pLinhas)
    {
        QList<int> ids;
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next())
            ids << pLinhas.FieldByName(QStringLiteral("ID")).AsInteger();
        return ids;
    }
};
