// The support task record on an embedded database: its defaults, the order of its checks, the
// responsible's department, the coded texts, the attachment rule and the execution into a
// ticket, which is written whole or not at all and finished with the ticket.

#include "TarefaSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class TarefaSuporte : public TTarefaSuporteTeste {
protected:
    void SetUp() override
    {
        TTarefaSuporteTeste::SetUp();
        FTarefa = Novo<TCad_TarefaSuporte>();
    }

    std::unique_ptr<TCad_TarefaSuporte> FTarefa;

    TField &C(const char *pNome) { return *FTarefa->Campo(QString::fromLatin1(pNome)); }

    void Preencher(const Variant &pEmpresa, const Variant &pDepartamento, const QString &pDescricao)
    {
        C("FK_EMPRESA").SetAsVariant(pEmpresa);
        C("FK_DEPARTAMENTO").SetAsVariant(pDepartamento);
        C("DESCRICAO").SetAsString(pDescricao);
    }

    void Salvar()
    {
        FTarefa->Gravar();
        FTarefa->SendToDB();
    }
};

TEST_F(TarefaSuporte, NovaTarefaAguardaComoReplicacaoDoUsuarioNaHoraDoServidor)
{
    FTarefa->Incluir();
    EXPECT_EQ(C("STATUS").AsInteger(), 0);
    EXPECT_EQ(C("STATUS").DisplayText(), u"Aguardando"_s);
    EXPECT_EQ(C("TIPO").AsInteger(), 0);
    EXPECT_EQ(C("TIPO").DisplayText(), u"Replicação"_s);
    EXPECT_EQ(C("FK_USUARIO").AsInteger(), kAna);
    const double servidor = Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime();
    EXPECT_NEAR(C("DATA_HORA").AsDateTime(), servidor, 1.0 / 24 / 60);
}

TEST_F(TarefaSuporte, ChecagensNaOrdemSemGravarNada)
{
    struct Caso {
        Variant Empresa;
        Variant Departamento;
        QString Descricao;
        QString Mensagem;
    };
    const Caso casos[] = {
        { Variant::Null(), Variant::Null(), {}, u"Preencha a empresa!"_s },
        { Variant(500), Variant::Null(), {}, u"Preencha o departamento ou o responsável"_s },
        { Variant(500), Variant(10), u"   "_s, u"É necessário preencher o campo descrição"_s },
    };
    for (const Caso &caso : casos) {
        FTarefa->Incluir();
        Preencher(caso.Empresa, caso.Departamento, caso.Descricao);
        EXPECT_EQ(Mensagem([this] { Salvar(); }), caso.Mensagem);
        EXPECT_TRUE(FTarefa->EmEdicao()) << caso.Mensagem.toStdString();
        FTarefa->Cancelar();
    }
    EXPECT_EQ(Contar(u"TAREFA_SUPORTE"_s), 0);
}

TEST_F(TarefaSuporte, OResponsavelTrazOProprioDepartamento)
{
    FTarefa->Incluir();
    Preencher(Variant(500), Variant(20), u"Importar os clientes"_s);
    C("FK_RESPONSAVEL").SetAsInteger(101);
    EXPECT_EQ(C("LKP_RESPONSAVEL").AsString(), u"ANA"_s);
    EXPECT_EQ(C("FK_DEPARTAMENTO").AsInteger(), 10) << "Ana works in SUPORTE";
    C("FK_RESPONSAVEL").SetAsInteger(kFabio);
    EXPECT_TRUE(C("FK_DEPARTAMENTO").IsNull()) << "Fabio has no department";
    Salvar();
    EXPECT_EQ(Valor(u"select FK_RESPONSAVEL || '|' || coalesce(FK_DEPARTAMENTO, '-') from TAREFA_SUPORTE"_s)
                  .AsString(),
        u"105|-"_s);
}

TEST_F(TarefaSuporte, CodigosDeOutroPapelSaoEsvaziados)
{
    FTarefa->Incluir();
    C("FK_EMPRESA").SetAsInteger(101);
    EXPECT_TRUE(C("FK_EMPRESA").IsNull()) << "an employee is no customer";
    C("FK_RESPONSAVEL").SetAsInteger(500);
    EXPECT_TRUE(C("FK_RESPONSAVEL").IsNull()) << "a customer is no employee";
    C("FK_EMPRESA").SetAsInteger(501);
    EXPECT_EQ(C("LKP_EMPRESA").AsString(), u"PADARIA BOM PRECO"_s);
    EXPECT_EQ(C("LKP_TIPO_ATENDIMENTO").DisplayText(), u"Preferencial"_s) << "the customer's own group";
}

TEST_F(TarefaSuporte, TextosDigitados)
{
    FTarefa->Incluir();
    C("STATUS").SetText(u"Finalizado"_s);
    EXPECT_EQ(C("STATUS").AsInteger(), 2);
    C("STATUS").SetText(u"Pronto"_s);
    EXPECT_EQ(C("STATUS").AsInteger(), 2) << "an unknown text changes nothing";
    C("TIPO").SetText(u"Suporte"_s);
    EXPECT_EQ(C("TIPO").AsInteger(), 3);
    C("LKP_TIPO_ATENDIMENTO").SetText(u"Urgente"_s);
    EXPECT_EQ(C("LKP_TIPO_ATENDIMENTO").AsInteger(), -1);
    C("DATA_FINALIZACAO").SetText(u"15/03/2026"_s);
    EXPECT_EQ(Rtl::ToQDate(C("DATA_FINALIZACAO").AsDateTime()), QDate(2026, 3, 15));
    C("DATA_FINALIZACAO").SetText(u"  /  /    "_s);
    EXPECT_TRUE(C("DATA_FINALIZACAO").IsNull());
}

TEST_F(TarefaSuporte, AnexoComNomeETipoDoProprioArquivo)
{
    ASSERT_TRUE(QDir(FPasta.path()).mkpath(u"Dados.2024"_s));
    struct Caso {
        QString Nome;
        QString Descricao;
        QString Tipo;
    };
    const Caso casos[] = {
        { u"Relatorio.pdf"_s, u"Relatorio.pdf"_s, u"pdf"_s },
        { u"Dados.2024/Lista.xlsx"_s, u"Lista.xlsx"_s, u"xlsx"_s },
        { u"LEIAME"_s, u"LEIAME"_s, QString() },
    };
    FTarefa->Incluir();
    for (const Caso &caso : casos) {
        FTarefa->NewFile(Arquivo(caso.Nome, 10));
        EXPECT_EQ(C("ANEXO_DESCRICAO").AsString(), caso.Descricao);
        EXPECT_EQ(C("ANEXO_TIPO").AsString(), caso.Tipo) << caso.Nome.toStdString();
        EXPECT_EQ(C("ANEXO").AsBytes().size(), 10);
    }
    EXPECT_EQ(Mensagem([this] { FTarefa->NewFile(FPasta.filePath(u"Sumiu.txt"_s)); }),
        u"Arquivo não encontrado!"_s);
    EXPECT_EQ(C("ANEXO_DESCRICAO").AsString(), u"LEIAME"_s) << "a missing file changes nothing";
}

TEST_F(TarefaSuporte, AnexoDeAte5MiB)
{
    FTarefa->Incluir();
    FTarefa->NewFile(Arquivo(u"Limite.bin"_s, TCad_TarefaSuporte::kTamanhoMaximoAnexo));
    EXPECT_EQ(C("ANEXO").AsBytes().size(), TCad_TarefaSuporte::kTamanhoMaximoAnexo);
    for (const qint64 tamanho : { TCad_TarefaSuporte::kTamanhoMaximoAnexo + 1, qint64(11) * 1024 * 1024 }) {
        EXPECT_EQ(Mensagem([&] { FTarefa->NewFile(Arquivo(u"Grande.bin"_s, tamanho)); }),
            u"O Arquivo anexado não pode ser maior que 5mb!"_s);
        EXPECT_EQ(C("ANEXO").AsBytes().size(), TCad_TarefaSuporte::kTamanhoMaximoAnexo)
            << "a refused file leaves the task's attachment as it was: " << tamanho;
        EXPECT_EQ(C("ANEXO_DESCRICAO").AsString(), u"Limite.bin"_s);
    }
}

TEST_F(TarefaSuporte, GerarSuporteCriaOTicketAguardandoComOAnexo)
{
    Logar(kAna);
    FTarefa->Incluir();
    Preencher(Variant(500), Variant(10), u"Configurar a replicação da loja 2."_s);
    C("ASSUNTO").SetAsString(u"REPLICACAO LOJA 2"_s);
    C("CONTATO_CLIENTE").SetAsString(u"MARCOS"_s);
    FTarefa->NewFile(Arquivo(u"rede.png"_s, 64));
    Salvar();

    const int suporte = FTarefa->GerarSuporte();
    EXPECT_EQ(
        Valor(u"select FK_EMPRESA || '|' || ASSUNTO || '|' || PROBLEMA || '|' || CONTATO || '|' || STATUS "
              "|| '|' || TIPO_SUPORTE from NEW_SUPORTE where ID = %1"_s.arg(suporte))
            .AsString(),
        u"500|REPLICACAO LOJA 2|Configurar a replicação da loja 2.|MARCOS|2|0"_s)
        << "waiting; of the task kind only from the execution screen";
    EXPECT_EQ(
        Valor(u"select DESCRICAO || '|' || ANEXO_TIPO || '|' || octet_length(ANEXO) from NEW_SUPORTE_ANEXO "
              "where FK_NEW_SUPORTE = %1"_s.arg(suporte))
            .AsString(),
        u"rede.png|png|64"_s);
    EXPECT_EQ(Valor(u"select STATUS || '|' || FK_NEW_SUPORTE from TAREFA_SUPORTE"_s).AsString(),
        u"1|%1"_s.arg(suporte));
    EXPECT_FALSE(FTarefa->EmEdicao());
}

TEST_F(TarefaSuporte, SemConteudoOuSemTipoNaoHaAnexoNoTicket)
{
    Logar(kAna);
    for (const char *vazio : { "ANEXO", "ANEXO_TIPO" }) {
        FTarefa->Incluir();
        Preencher(Variant(500), Variant(10), u"Importar produtos"_s);
        FTarefa->NewFile(Arquivo(u"produtos.csv"_s, 8));
        C(vazio).Clear();
        Salvar();
        const int suporte = FTarefa->GerarSuporte();
        EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ANEXO where FK_NEW_SUPORTE = %1"_s.arg(suporte))
                      .AsInteger(),
            0)
            << vazio;
    }
}

// A failure after the ticket was written takes the ticket, its attachment and the task's change
// back, and the task stays as it was stored, free to be edited again.
TEST_F(TarefaSuporte, GerarSuporteTudoOuNada)
{
    Logar(kAna);
    const int tarefa = Tarefa(0, 10);
    Executar(u"update TAREFA_SUPORTE set ANEXO = 'abc', ANEXO_TIPO = 'txt', ANEXO_DESCRICAO = 'a.txt'"_s);
    Executar(
        u"create trigger TAREFA_SUPORTE_FALHA for TAREFA_SUPORTE before update as declare x integer; begin "
        "if (new.FK_NEW_SUPORTE is not null) then x = 1 / 0; end"_s);
    FTarefa->LoadFromDB({ Variant(tarefa) });

    const QString mensagem = Mensagem([this] { FTarefa->GerarSuporte(); });
    EXPECT_TRUE(mensagem.startsWith(u"Erro ao Gerar o Suporte!\n"_s)) << mensagem.toStdString();
    EXPECT_GT(mensagem.size(), 26) << "the cause is told";
    EXPECT_EQ(Contar(u"NEW_SUPORTE"_s), 0);
    EXPECT_EQ(Contar(u"NEW_SUPORTE_ANEXO"_s), 0);
    EXPECT_EQ(
        Valor(u"select STATUS || '|' || coalesce(FK_NEW_SUPORTE, '-') from TAREFA_SUPORTE"_s).AsString(),
        u"0|-"_s);
    EXPECT_FALSE(FTarefa->EmEdicao());
    EXPECT_EQ(C("STATUS").AsInteger(), 0);
    EXPECT_TRUE(C("FK_NEW_SUPORTE").IsNull());
    auto outra = Novo<TCad_TarefaSuporte>();
    outra->LoadFromDB({ Variant(tarefa) });
    EXPECT_EQ(Mensagem([&] { outra->Editar(); }), QString()) << "the edit was released";
}

TEST_F(TarefaSuporte, DuasTelasNaoExecutamAMesmaTarefa)
{
    Logar(kAna);
    const int tarefa = Tarefa(0, 10);
    FTarefa->LoadFromDB({ Variant(tarefa) });
    FTarefa->Editar();
    auto outra = Novo<TCad_TarefaSuporte>();
    outra->LoadFromDB({ Variant(tarefa) });
    EXPECT_EQ(Mensagem([&] { outra->GerarSuporte(); }), u"Registro em edição em outra tela"_s);
    EXPECT_EQ(Contar(u"NEW_SUPORTE"_s), 0);
}

TEST_F(TarefaSuporte, FinalizarOTicketFinalizaATarefa)
{
    Logar(kAna);
    FTarefa->LoadFromDB({ Variant(Tarefa(0, 10)) });
    const int suporte = FTarefa->GerarSuporte();
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(suporte) });
    ticket->Editar();
    ticket->Campo(u"STATUS"_s)->SetAsInteger(3);
    ticket->Gravar();
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_SUPORTE"_s).AsInteger(), 2);
}

} // namespace
