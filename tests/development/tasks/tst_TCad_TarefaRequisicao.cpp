// The hand-over rows of a task on an embedded database: the analyst of a new row, the
// developers a row may name, and alert 22, which goes to the developer of a new row once the
// row is written and to nobody for a free row, an edit, a cancel or a failed save.

#include "TarefaTeste.h"

using namespace Qt::StringLiterals;

namespace {

class TarefaRequisicao : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FId = TarefaGravada(1);
        FTarefa = Novo<TCad_Tarefa>();
        FRepasses = &Detalhe<TCad_TarefaRequisicao>(*FTarefa);
        FTarefa->LoadFromDBChildrens({ FId });
    }

    void Repassar(const Variant &pDesenvolvedor)
    {
        FTarefa->Editar();
        FRepasses->Incluir();
        C(*FRepasses, "FK_DESENVOLVEDOR").SetAsVariant(pDesenvolvedor);
        FRepasses->Gravar();
        C(*FTarefa, "STATUS").SetAsInteger(4);
        FTarefa->Gravar();
    }

    int FId = 0;
    std::unique_ptr<TCad_Tarefa> FTarefa;
    TCad_TarefaRequisicao *FRepasses = nullptr;
};

TEST_F(TarefaRequisicao, UmRepasseNovoAvisaODesenvolvedorDepoisDeGravado)
{
    Repassar(kPedro);
    EXPECT_EQ(C(*FRepasses, "FK_ANALISTA").AsInteger(), kUsuario);
    EXPECT_EQ(C(*FRepasses, "LKP_USUARIO_DESENVOLVEDOR").AsString(), u"PEDRO"_s);
    const int repasse = C(*FRepasses, "ID").AsInteger();
    EXPECT_GT(repasse, 0) << "the row has its id before any write";
    EXPECT_TRUE(Alertas().isEmpty());
    FTarefa->SendToDB();
    EXPECT_EQ(Alertas(), QStringList { u"20:22:Nova Tarefa Disponivel:{\"id\":%1}"_s.arg(repasse) });
    EXPECT_EQ(
        Valor(u"select FK_TAREFA from TAREFA_REQUISICAO where ID = %1"_s.arg(repasse)).AsInteger(), FId);
    EXPECT_EQ(Valor(u"select MENSAGEM from ALERTA"_s).AsString(), u"Você possui uma nova tarefa"_s);
}

TEST_F(TarefaRequisicao, UmRepasseLivreNaoAvisaNinguem)
{
    for (const Variant &livre : { Variant::Null(), Variant(0) }) {
        Repassar(livre);
        FTarefa->SendToDB();
    }
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)), 2);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(TarefaRequisicao, EditarUmRepasseNaoAvisa)
{
    Executar(
        u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values (5, %1, 20, 3)"_s
            .arg(FId));
    FTarefa->LoadFromDBChildrens({ FId });
    FTarefa->Editar();
    FRepasses->Editar();
    C(*FRepasses, "FK_DESENVOLVEDOR").SetAsInteger(kOtavio);
    FRepasses->Gravar();
    FTarefa->Gravar();
    FTarefa->SendToDB();
    EXPECT_EQ(Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO where ID = 5"_s).AsInteger(), kOtavio);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(TarefaRequisicao, UmRepasseCanceladoOuQueFalhaNaoAvisa)
{
    Repassar(kPedro);
    FTarefa->Cancelar();
    EXPECT_TRUE(Alertas().isEmpty());
    FTarefa->LoadFromDBChildrens({ FId });
    // A reference, written after the hand-over row (its record comes later), breaks a rule of
    // the database: the write fails once the row and its alert are in.
    Executar(u"alter table TAREFA_REFERENCIADA add constraint CK_TESTE_REF check (DESCRICAO is distinct from "
             "'falha')"_s);
    auto &referencias = Detalhe<TCad_TarefaReferenciada>(*FTarefa);
    const int referida = TarefaGravada();
    Repassar(kPedro);
    FTarefa->Editar();
    referencias.Incluir();
    C(referencias, "FK_TAREFA_REFERENCIADA").SetAsInteger(referida);
    C(referencias, "DESCRICAO").SetAsString(u"falha"_s);
    referencias.Gravar();
    FTarefa->Gravar();
    EXPECT_FALSE(Mensagem([&] { FTarefa->SendToDB(); }).isEmpty());
    EXPECT_TRUE(Alertas().isEmpty());
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"1 = 1"_s), 0);
    FTarefa->Editar();
    referencias.Editar();
    C(referencias, "DESCRICAO").SetAsString(u"mesmo erro"_s);
    referencias.Gravar();
    FTarefa->Gravar();
    FTarefa->SendToDB();
    EXPECT_EQ(Alertas().size(), 1) << "the retry alerts once";
}

TEST_F(TarefaRequisicao, ODesenvolvedorEUmFuncionarioAtivoEscolhidoPeloId)
{
    FTarefa->Editar();
    FRepasses->Incluir();
    C(*FRepasses, "FK_DESENVOLVEDOR").SetAsInteger(kLuiza);
    EXPECT_TRUE(C(*FRepasses, "FK_DESENVOLVEDOR").IsNull()) << "no employee record";
    C(*FRepasses, "FK_DESENVOLVEDOR").SetAsInteger(kPaulo);
    EXPECT_EQ(C(*FRepasses, "FK_DESENVOLVEDOR").AsInteger(), kPaulo);
    EXPECT_EQ(C(*FRepasses, "LKP_USUARIO_DESENVOLVEDOR").AsString(), u"PAULO"_s);
    // The name shown is no way back to a user: typing another user's name changes nobody.
    C(*FRepasses, "LKP_USUARIO_DESENVOLVEDOR").SetAsString(u"PEDRO"_s);
    EXPECT_EQ(C(*FRepasses, "FK_DESENVOLVEDOR").AsInteger(), kPaulo);
    FRepasses->Gravar();
    FTarefa->Gravar();
    FTarefa->SendToDB();
    ASSERT_EQ(Alertas().size(), 1);
    EXPECT_TRUE(Alertas().constFirst().startsWith(u"21:22:"_s));
}

} // namespace
