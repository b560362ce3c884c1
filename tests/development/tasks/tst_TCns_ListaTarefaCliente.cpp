// The list of what a version delivers to a customer, on an embedded database: the customer and
// the version on either the task's or the request's side, only finished tests or available
// tasks, the 500-character cut, and the dialog the update control opens.

#include "TarefaTeste.h"

#include "data/dataset/TDataSet.h"
#include "development/tasks/TCns_ListaTarefaCliente.h"
#include "development/tasks/TfOtr_ListaTarefaCliente.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class ListaTarefaCliente : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        Executar(u"insert into VERSAO (ID, DESCRICAO) values (21, '1.1')"_s);
        FConsulta.reset(TBasePesquisa::Create<TCns_ListaTarefaCliente>(nullptr));
    }
    void TearDown() override
    {
        FConsulta.reset();
        TTarefaTeste::TearDown();
    }


    // A request of pCliente in pVersao with status pStatus and, for pTarefa, a hand-over row
    // of that task.
    void Requisicao(
        int pId, int pCliente, int pVersao, int pStatus, const QString &pProblema, int pTarefa = 0)
    {
        Executar(
            u"insert into REQUISICAO (ID, FK_CADASTRO, FK_VERSAO, STATUS, PROBLEMA) values (%1, %2, %3, %4, "
            "'%5')"_s.arg(pId)
                .arg(pCliente)
                .arg(pVersao)
                .arg(pStatus)
                .arg(pProblema));
        if (pTarefa)
            Executar(
                u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (%1, %2, %1)"_s.arg(pId)
                    .arg(pTarefa));
    }

    // A task of pCliente in pVersao in status pStatus, subject "T<id>".
    int Tarefa(int pCliente, int pVersao, int pStatus)
    {
        const int id = TarefaGravada(pStatus);
        Executar(u"update TAREFA set FK_CADASTRO = %1, FK_VERSAO = %2, ASSUNTO = 'T' || ID where ID = %3"_s
                     .arg(pCliente)
                     .arg(pVersao)
                     .arg(id));
        return id;
    }

    QStringList Textos(int pCliente, int pVersao)
    {
        FConsulta->IDCadastro = pCliente;
        FConsulta->IDVersao = pVersao;
        FConsulta->Abrir();
        QStringList textos;
        for (TDataSet *dados = FConsulta->DtSet(); !dados->Eof(); dados->Next())
            textos << dados->FieldByName(u"TAREFA"_s).AsString();
        FConsulta->Fechar(true);
        textos.sort();
        return textos;
    }

    std::unique_ptr<TCns_ListaTarefaCliente> FConsulta;
};

TEST_F(ListaTarefaCliente, OClienteEAVersaoDeQualquerLadoSoOQueTerminou)
{
    const int disponivel = Tarefa(500, 20, 9);
    const int emTeste = Tarefa(500, 20, 7);
    Requisicao(1, 500, 20, 4, u"SEM TAREFA"_s);
    Requisicao(2, 504, 21, 1, u"TAREFA DO CLIENTE"_s, disponivel); // customer and version on the task only
    Requisicao(3, 500, 20, 1, u"EM TESTE"_s, emTeste); // neither finished
    Requisicao(4, 504, 21, 4, u"OUTRO CLIENTE"_s);
    Requisicao(5, 500, 21, 5, u"MANUAL"_s); // only 4 counts as a finished test
    const QString doCliente = u"T%1: TAREFA DO CLIENTE"_s.arg(disponivel);
    struct Caso {
        int Cliente, Versao;
        QStringList Esperados;
    };
    const QList<Caso> casos {
        { 500, 20, { u"SEM TAREFA"_s, doCliente } },
        { 500, 0, { u"SEM TAREFA"_s, doCliente } },
        { 504, 0, { u"OUTRO CLIENTE"_s, doCliente } },
        { 0, 21, { u"OUTRO CLIENTE"_s, doCliente } },
        { 0, 0, { u"OUTRO CLIENTE"_s, u"SEM TAREFA"_s, doCliente } },
        { 501, 0, {} },
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(Textos(caso.Cliente, caso.Versao), caso.Esperados) << caso.Cliente << "/" << caso.Versao;
    FConsulta->Abrir();
    EXPECT_EQ(FConsulta->DtSet()->RecordCount(), 3) << "the filters serve one opening";
}

TEST_F(ListaTarefaCliente, OProblemaECortadoEm500Caracteres)
{
    const QString longo = QString(499, u'A') + u"BC"_s;
    Requisicao(1, 500, 20, 4, longo);
    EXPECT_EQ(Textos(500, 20), QStringList { QString(499, u'A') + u'B' });
}

TEST_F(ListaTarefaCliente, OAbridorMostraUmPainelPorRequisicao)
{
    Requisicao(1, 500, 20, 4, u"PRIMEIRA"_s);
    Requisicao(2, 500, 20, 4, u"SEGUNDA"_s);
    Requisicao(3, 504, 20, 4, u"DE OUTRO"_s);
    QStringList vistos;
    QString titulo;
    QTimer::singleShot(0, [&] {
        if (fOtr_ListaTarefaCliente) {
            titulo = fOtr_ListaTarefaCliente->Caption();
            for (const TPNMemo *memo : fOtr_ListaTarefaCliente->findChildren<TPNMemo *>(u"DBMmm_Tarefa"_s)) {
                EXPECT_TRUE(memo->isReadOnly());
                vistos << memo->toPlainText();
            }
            QTest::keyClick(fOtr_ListaTarefaCliente, Qt::Key_Escape);
        }
        // Whatever happened above, no modal window is left open.
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TfOtr_ListaTarefaCliente *>(janela); form && form->Modal())
                form->Close();
    });
    TfOtr_ListaTarefaCliente::Abrir(nullptr, 500, 20);
    vistos.sort();
    EXPECT_EQ(titulo, u"Lista de Tarefas"_s);
    EXPECT_EQ(vistos, (QStringList { u"PRIMEIRA"_s, u"SEGUNDA"_s }));
    EXPECT_TRUE(fOtr_ListaTarefaCliente.isNull()) << "freed once closed";
}

} // namespace
