#pragma once
// What the queue management tests share, on top of the desk fixture (Ana logged in, support
// department 6 over company department 10 "SUPORTE" with grades up to 3, department 5 over 20
// "COMERCIAL" with grades up to 2): Ana, Bruno and Carla hold support positions, tickets and
// attendance intervals written straight into the tables at given moments, and the catalogue
// lookups answered with scripted values.

#include "../desk/MesaSuporteTeste.h"

#include "core/Rtl_DateTime.h"
#include "support/TConsultasRespondidas.h"

class TGerenciamentoSuporteTeste : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(
            QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'SUPORTE', 1)"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2, 'VENDAS', 4)"));
        Executar(QStringLiteral(
            "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 1 where FK_CADASTRO in (101, 102, 103)"));
        Executar(QStringLiteral("update CADASTRO_FUNCIONARIO set FK_FUNCAO = 2 where FK_CADASTRO = 201"));
        Executar(QStringLiteral("update CADASTRO set CHK_CLIENTE = 'S' where ID in (500, 501, 503)"));
    }

    // A moment as the database stores it, "yyyy-MM-dd hh:mm:ss.zzz".
    static QString Momento(TDateTime pMomento)
    {
        return Rtl::ToQDateTime(pMomento).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }

    // A ticket of customer 503 in department 10, opened at pInicio by Ana; pExtra sets further
    // columns ("STATUS = 3, GRAU = 2").
    int Suporte(int pStatus, int pGrau, const QString &pInicio, const QString &pExtra = QString())
    {
        const int id = Gravado(pStatus, kAna, 0, kClienteLivre);
        Executar(QStringLiteral("update NEW_SUPORTE set FK_CADASTRO_DEPARTAMENTO = 10, GRAU = %1, "
                                "DATA_INICIAL = '%2' where ID = %3")
                     .arg(pGrau)
                     .arg(pInicio)
                     .arg(id));
        if (!pExtra.isEmpty())
            Executar(QStringLiteral("update NEW_SUPORTE set %1 where ID = %2").arg(pExtra).arg(id));
        return id;
    }

    // A finished ticket (state pStatus) of department pDepartamento ending at pFim.
    int Finalizado(int pStatus, int pGrau, const QString &pFim, const QString &pExtra = QString(),
        const QString &pDepartamento = QStringLiteral("10"))
    {
        return Suporte(pStatus, pGrau, pFim,
            QStringLiteral("DATA_FINAL = '%1', FK_CADASTRO_DEPARTAMENTO = %2%3")
                .arg(pFim, pDepartamento, pExtra.isEmpty() ? QString() : QStringLiteral(", ") + pExtra));
    }

    // An attendance interval of ticket pSuporte in department pDepartamento and grade pGrau;
    // an empty pFim leaves it open.
    void Intervalo(
        int pSuporte, int pGrau, const QString &pInicio, const QString &pFim, int pDepartamento = 10)
    {
        Executar(
            QStringLiteral("insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, "
                           "FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL) values "
                           "(gen_id(GEN_NEW_SUPORTE_ATENDIMENTO, 1), %1, 101, %2, %3, '%4', %5)")
                .arg(pSuporte)
                .arg(pDepartamento)
                .arg(pGrau)
                .arg(pInicio)
                .arg(pFim.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + pFim + QLatin1Char('\'')));
    }

    QString Coluna(int pID, const QString &pColunas)
    {
        return Valor(QStringLiteral("select %1 from NEW_SUPORTE where ID = %2").arg(pColunas).arg(pID))
            .AsString();
    }
};
