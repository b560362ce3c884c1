// The development tasks the attendance windows offer a customer: by customer and state, the
// state shown by its text; the cleared state lists every state.

#include "TarefaSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/desk/TCns_SuporteTarefa.h"

using namespace Qt::StringLiterals;

namespace {

class SuporteTarefa : public TTarefaSuporteTeste {
protected:
    void SetUp() override
    {
        TTarefaSuporteTeste::SetUp();
        for (const char *valores : { "1, 'NFC-E', 9, 500", "2, 'ETIQUETAS', 5, 500", "3, 'PIX', 9, 501" })
            Executar(u"insert into TAREFA (ID, ASSUNTO, STATUS, FK_CADASTRO) values (%1)"_s.arg(
                QString::fromLatin1(valores)));
    }

    // "ID:state text" of each row, in the list's order.
    QStringList Abrir(int pCliente, int pStatus)
    {
        std::unique_ptr<TCns_SuporteTarefa> consulta(TBasePesquisa::Create<TCns_SuporteTarefa>(nullptr));
        consulta->FID = pCliente;
        if (pStatus >= 0)
            consulta->FStatus = pStatus;
        consulta->Abrir();
        QStringList linhas;
        for (TDataSet *dados = consulta->DtSet(); !dados->Eof(); dados->Next())
            linhas << dados->FieldByName(u"ID"_s).AsString() + u':'
                    + dados->FieldByName(u"STATUS"_s).DisplayText();
        return linhas;
    }
};

TEST_F(SuporteTarefa, PorClienteEEstado)
{
    EXPECT_EQ(Abrir(500, TCns_SuporteTarefa::kDisponivel), QStringList { u"1:Disponível"_s });
    EXPECT_EQ(Abrir(500, -1), (QStringList { u"2:Em Desenvolvimento"_s, u"1:Disponível"_s }))
        << "the cleared state filters nothing";
    EXPECT_EQ(
        Abrir(0, TCns_SuporteTarefa::kDisponivel), (QStringList { u"3:Disponível"_s, u"1:Disponível"_s }));
}

} // namespace

#include "support/tasks/TCns_TarefaSuporte.h"

namespace {

class TarefasSuporte : public TTarefaSuporteTeste {
protected:
    // The subjects listed, newest first.
    QStringList Abrir(const std::function<void(TCns_TarefaSuporte &)> &pFiltro)
    {
        std::unique_ptr<TCns_TarefaSuporte> consulta(TBasePesquisa::Create<TCns_TarefaSuporte>(nullptr));
        pFiltro(*consulta);
        consulta->Abrir();
        QStringList assuntos;
        for (TDataSet *dados = consulta->DtSet(); !dados->Eof(); dados->Next())
            assuntos << dados->FieldByName(u"ASSUNTO"_s).AsString();
        return assuntos;
    }
};

TEST_F(TarefasSuporte, FiltrosSeSomam)
{
    Tarefa(0, 10, 0, 500, u"REPLICAR LOJA"_s, kAna);
    Tarefa(1, 20, 101, 501, u"IMPORTAR"_s, kUsuario);
    Tarefa(2, 10, 0, 502, u"REPLICAR MATRIZ"_s, kUsuario);
    using F = TCns_TarefaSuporte;
    struct Caso {
        std::function<void(F &)> Filtro;
        QStringList Assuntos;
    };
    const Caso casos[] = {
        { [](F &) {}, { u"REPLICAR MATRIZ"_s, u"IMPORTAR"_s, u"REPLICAR LOJA"_s } },
        { [](F &c) { c.FAssunto = u"REPLICAR"_s; }, { u"REPLICAR MATRIZ"_s, u"REPLICAR LOJA"_s } },
        { [](F &c) {
             c.FDepartamentoID = 10;
             c.FUsuarioID = kUsuario;
         },
            { u"REPLICAR MATRIZ"_s } },
        { [](F &c) { c.FStatus = 1; }, { u"IMPORTAR"_s } },
        { [](F &c) {
             c.FEmpresaID = 500;
             c.FTipo = 0;
         },
            { u"REPLICAR LOJA"_s } },
        { [](F &c) { c.FTipo = 3; }, {} },
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(Abrir(caso.Filtro), caso.Assuntos) << caso.Assuntos.join(u',').toStdString();
}

} // namespace
