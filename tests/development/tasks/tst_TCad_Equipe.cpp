// The developer team records and query on an embedded database: the texts of the coded
// columns both ways, the query's filters (each serving one opening, a quote in the name
// matched as itself) and the rules the database keeps for members and tasks, which an upgrade
// over rows that break them does not set up until those rows are fixed.

#include "../../support/setup/SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/TDbSchema.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Equipe.h"
#include "development/tasks/TCns_Equipe.h"

using namespace Qt::StringLiterals;

namespace {

class RegistrosEquipe : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : {
                 "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (1, 'RETAGUARDA', 0, 0)",
                 "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (2, 'LEGADO', 1, 1)",
                 "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (3, 'PINGO D''AGUA', 0, 1)",
             })
            Executar(QString::fromLatin1(sql));
    }

    QStringList Abrir(TCns_Equipe &pConsulta)
    {
        pConsulta.Abrir();
        QStringList linhas;
        TDataSet &dados = *pConsulta.DtSet();
        for (dados.First(); !dados.Eof(); dados.Next())
            linhas << dados.FieldByName(u"DESCRICAO"_s).AsString() + u'|'
                    + dados.FieldByName(u"STATUS"_s).DisplayText() + u'|'
                    + dados.FieldByName(u"TESTE"_s).DisplayText();
        return linhas;
    }
};

TEST_F(RegistrosEquipe, TheCodedColumnsShowTheirTextsAndTakeThemBack)
{
    const std::unique_ptr<TCad_Equipe> equipe(TBaseSistema::Create<TCad_Equipe>(nullptr));
    equipe->Incluir();
    TField &teste = *equipe->Campo(u"TESTE"_s);
    const struct {
        const char *Texto;
        QString Mostra;
        bool Nulo;
        int Valor;
    } casos[] = {
        { "Não", u"Não"_s, false, 1 },
        { "Sim", u"Sim"_s, false, 0 },
        { "   ", QString(), true, 0 },
        { "Talvez", u"-1"_s, false, -1 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Texto);
        teste.SetText(QString::fromUtf8(caso.Texto));
        EXPECT_EQ(teste.IsNull(), caso.Nulo);
        if (!caso.Nulo) {
            EXPECT_EQ(teste.AsInteger(), caso.Valor);
        }
        EXPECT_EQ(teste.DisplayText(), caso.Mostra);
    }
    equipe->Cancelar();
}

TEST_F(RegistrosEquipe, EachFilterServesOneOpeningAndAQuoteIsMatchedAsItself)
{
    const std::unique_ptr<TCns_Equipe> criada(TBasePesquisa::Create<TCns_Equipe>(nullptr));
    TCns_Equipe &consulta = *criada;
    EXPECT_EQ(Abrir(consulta),
        (QStringList { u"RETAGUARDA|Ativo|Sim"_s, u"LEGADO|Inativo|Não"_s, u"PINGO D'AGUA|Ativo|Não"_s }));
    const struct {
        const char *Nome;
        std::function<void(TCns_Equipe &)> Filtrar;
        QStringList Linhas;
    } casos[] = {
        { "test flag", [](TCns_Equipe &c) { c.Teste = 1; },
            { u"LEGADO|Inativo|Não"_s, u"PINGO D'AGUA|Ativo|Não"_s } },
        { "status and flag",
            [](TCns_Equipe &c) {
                c.Teste = 1;
                c.Status = 0;
            },
            { u"PINGO D'AGUA|Ativo|Não"_s } },
        { "name with a quote", [](TCns_Equipe &c) { c.Descricao = u"D'AG"_s; },
            { u"PINGO D'AGUA|Ativo|Não"_s } },
        { "code", [](TCns_Equipe &c) { c.ID = 1; }, { u"RETAGUARDA|Ativo|Sim"_s } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        caso.Filtrar(consulta);
        EXPECT_EQ(Abrir(consulta), caso.Linhas);
        EXPECT_EQ(Abrir(consulta).size(), 3) << "the next opening has no filter left";
    }
}

TEST_F(RegistrosEquipe, TheDatabaseKeepsAMemberOnceAndATeamThatTasksName)
{
    Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 3)"_s);
    Executar(u"insert into TAREFA (ID, ASSUNTO, FK_EQUIPE) values (9, 'T', 2)"_s);
    const struct {
        const char *Sql;
        const char *Regra;
    } recusas[] = {
        { "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 1, 3)",
            "UNQ_PROG_EQUIPE_USUARIO" },
        { "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (3, 99, 3)",
            "FK_PROG_EQUIPE_USUARIO_1" },
        { "delete from PROG_EQUIPE where ID = 2", "FK_TAREFA_6" },
        { "insert into TAREFA (ID, ASSUNTO, FK_EQUIPE) values (10, 'T', 99)", "FK_TAREFA_6" },
    };
    for (const auto &recusa : recusas) {
        SCOPED_TRACE(recusa.Sql);
        QString erro;
        try {
            Executar(QString::fromLatin1(recusa.Sql));
        } catch (const std::exception &E) {
            erro = QString::fromUtf8(E.what());
        }
        EXPECT_TRUE(erro.contains(QString::fromLatin1(recusa.Regra))) << erro.toStdString();
    }
    Executar(u"delete from PROG_EQUIPE where ID = 1"_s);
    EXPECT_EQ(Valor(u"select count(*) from PROG_EQUIPE_USUARIO"_s).AsInteger(), 0)
        << "the members go with the team";
}

TEST_F(RegistrosEquipe, AnUpgradeOverAMemberOfAMissingTeamStopsNamingItAndChangesNothing)
{
    TBaseDadosPadrao::BD()->Desconectar(true);
    Executar(u"alter table TAREFA drop constraint FK_TAREFA_6"_s);
    Executar(u"alter table PROG_EQUIPE_USUARIO drop constraint FK_PROG_EQUIPE_USUARIO_1"_s);
    Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (7, 99, 3)"_s);
    const auto regras = [this] {
        return Valor(u"select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME in "
                     "('FK_TAREFA_6', 'FK_PROG_EQUIPE_USUARIO_1')"_s)
            .AsInteger();
    };
    const QString script
        = QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"121_equipes_desenvolvimento.sql"_s);
    auto anexo = TestSupport::TestDatabase::Connect(FPath);
    QString erro;
    try {
        TDbSchema::ApplyFile(*anexo, script);
    } catch (const std::exception &E) {
        erro = QString::fromUtf8(E.what());
    }
    EXPECT_TRUE(erro.contains(u"the members with ID 7 name a team that does not exist"_s))
        << erro.toStdString();
    EXPECT_EQ(regras(), 0);
    EXPECT_EQ(Valor(u"select FK_EQUIPE from PROG_EQUIPE_USUARIO where ID = 7"_s).AsInteger(), 99)
        << "left as it was";

    Executar(u"delete from PROG_EQUIPE_USUARIO where ID = 7"_s);
    TDbSchema::ApplyFile(*anexo, script);
    EXPECT_EQ(regras(), 2);
}

} // namespace
