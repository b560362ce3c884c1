#pragma once
// What the request and task-move tests share, on top of the task fixture (customer 500,
// system 10, version 20, users 20 PEDRO, 21 PAULO and 23 OTAVIO with alert registrations):
// versions of a given status, requests written straight to the table, their links to tasks,
// and the request record as a screen drives it.

#include "../tasks/TarefaTeste.h"

#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TCns_Requisicao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

class TRequisicaoTeste : public TTarefaTeste {
protected:
    using TTarefaTeste::C;
    // A field of a query.
    static TField &C(TBase &pDados, const char *pNome) { return *pDados.Campo(QString::fromLatin1(pNome)); }

    // A version in pStatus (0 in development, 1 in test, 2 available).
    int Versao(int pStatus)
    {
        const int id = ++FUltimaVersao;
        Executar(QStringLiteral("insert into VERSAO (ID, DESCRICAO, STATUS) values (%1, 'V%1', %2)")
                     .arg(id)
                     .arg(pStatus));
        return id;
    }

    // A request of PEDRO for customer 500 and system 10, of version pVersao (0: none).
    int RequisicaoGravada(int pStatus, int pVersao = 20, int pTipo = 0)
    {
        const int id
            = Valor(QStringLiteral("select gen_id(GEN_REQUISICAO_ID, 1) from RDB$DATABASE")).AsInteger();
        Executar(
            QStringLiteral("insert into REQUISICAO (ID, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, "
                           "STATUS, TIPO, DATA_INICIO, PROBLEMA, WEB_ALTERACAO, DOCUMENTACAO) values (%1, "
                           "500, 10, %2, %3, %4, %5, current_timestamp, 'SOLUCAO %1', 'N', 'N')")
                .arg(id)
                .arg(pVersao == 0 ? QStringLiteral("null") : QString::number(pVersao))
                .arg(kPedro)
                .arg(pStatus)
                .arg(pTipo));
        return id;
    }

    // The hand-over row that links pTarefa to pRequisicao.
    void Vincular(int pTarefa, int pRequisicao)
    {
        Executar(
            QStringLiteral("insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA, "
                           "FK_REQUISICAO) values (gen_id(GEN_TAREFA_REQUISICAO, 1), %1, %2, 3, %3)")
                .arg(pTarefa)
                .arg(kPedro)
                .arg(pRequisicao));
    }

    // A task in pStatus of version pVersao linked to a new request in pStatusRequisicao.
    std::pair<int, int> TarefaComRequisicao(
        int pStatus, int pStatusRequisicao, int pVersao = 20, int pTipo = 0)
    {
        const int tarefa = TarefaGravada(pStatus);
        const int requisicao = RequisicaoGravada(pStatusRequisicao, pVersao, pTipo);
        Vincular(tarefa, requisicao);
        return { tarefa, requisicao };
    }

    int StatusTarefa(int pTarefa)
    {
        return Valor(QStringLiteral("select STATUS from TAREFA where ID = %1").arg(pTarefa)).AsInteger();
    }
    Variant Coluna(const char *pTabela, const char *pColuna, int pID)
    {
        return Valor(QStringLiteral("select %1 from %2 where ID = %3")
                         .arg(QString::fromLatin1(pColuna), QString::fromLatin1(pTabela))
                         .arg(pID));
    }

    // The request record with request pID loaded.
    std::unique_ptr<TCad_Requisicao> Carregada(int pID)
    {
        auto requisicao = Novo<TCad_Requisicao>();
        requisicao->LoadFromDB({ Variant(pID) });
        return requisicao;
    }

    // Request pID loaded, its status set to pStatus and the record saved as a screen does.
    void GravarStatus(int pID, int pStatus)
    {
        auto requisicao = Carregada(pID);
        requisicao->Editar();
        C(*requisicao, "STATUS").SetAsInteger(pStatus);
        requisicao->Gravar();
        requisicao->SendToDB();
    }

    // Every version lookup answered with pVersao (Null: closed without a choice), its titles
    // and conditions kept in FConsultas.
    std::unique_ptr<TExecutorConsulta::TSubstituto> ResponderVersao(const Variant &pVersao)
    {
        return std::make_unique<TExecutorConsulta::TSubstituto>(
            [this, pVersao](TConsultaGenerica &pConsulta, TAbsTransaction *) {
                FConsultas << pConsulta.vDefinicao.FormCaption + u'|' + pConsulta.vDefinicao.SQLFiltro;
                return pVersao;
            });
    }

    // The requests a list holds, by request id, in ascending order.
    static QList<int> Listadas(TCns_Requisicao &pConsulta)
    {
        QList<int> ids;
        TDataSet &linhas = *pConsulta.DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(QStringLiteral("ID")).AsInteger();
        linhas.First();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // A screen shown, active and exposed on a window of 1300 x 900.
    template <class TTela> static std::unique_ptr<TTela> TelaAberta()
    {
        auto tela = std::make_unique<TTela>();
        tela->resize(1300, 900);
        tela->show();
        QApplication::setActiveWindow(tela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return tela;
    }

    QStringList FConsultas;

private:
    int FUltimaVersao = 100;
};
