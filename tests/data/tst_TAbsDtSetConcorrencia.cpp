// Two workstations on one database: each is its own attachment with its own record objects,
// as two programs would be. The edit registry is per process and stays off here, so both may
// open the same record for editing.

#include "tst_TAbsHelpers.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/fb/EFbError.h"

#include <ibase.h>

#include <functional>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

// A contact with a column of every kind a save compares, the user who saved it last (a stamp)
// and its phones as a detail.
class TCad_TesteContato : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_CONTATO");
        FDefTabela.SQL_Select = QStringLiteral("select C.* from TST_CONTATO C where C.ID = :ID");
    }

    void CreateAfter() override
    {
        TBaseSistema::CreateAfter();
        Campo(QStringLiteral("GRAVADO_POR"))->SetSemConflito(true);
    }
};

class TCad_TesteFone : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("FK_CONTATO"), QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_FONE");
        FDefTabela.Generator = QStringLiteral("GEN_TST_FONE");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        FDefTabela.SQL_Select
            = QStringLiteral("select F.* from TST_FONE F where F.FK_CONTATO = :FK_CONTATO order by F.ID");
        FDefTabela.FieldKeyMaster = QStringLiteral("ID");
        FDefTabela.FieldKeyDetail = QStringLiteral("FK_CONTATO");
    }
};

// Notes without a key: every column finds the row.
class TCad_TesteNota : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("TST_NOTA");
        FDefTabela.SQL_Select = QStringLiteral("select N.* from TST_NOTA N where N.AUTOR = :AUTOR");
    }
};

namespace {

const QString Contato = QStringLiteral("select %1 from TST_CONTATO where ID = 1");

// One workstation: its connection and the contact 1 with its phones, loaded.
struct TPosto {
    TAbsDataBase Db { nullptr };
    QObject Tela; // goes before the connection
    TCad_TesteContato *Contato = nullptr;
    TCad_TesteFone *Fones = nullptr;

    void Carregar() { Contato->LoadFromDBChildrens({ Variant(1) }); }

    // Edits the contact, lets pAlterar change it, and posts in memory.
    void Editar(const std::function<void(TCad_TesteContato &)> &pAlterar)
    {
        Contato->Editar();
        pAlterar(*Contato);
        Contato->Gravar();
    }

    void Fone(int pId, const QString &pNumero)
    {
        ASSERT_TRUE(Fones->DtSet()->Locate(QStringLiteral("ID"), Variant(pId)));
        Fones->Editar();
        Fones->Campo(QStringLiteral("NUMERO"))->SetAsString(pNumero);
        Fones->Gravar();
    }

    TRegStatus Estado(TBaseSistema &pRegistro) const
    {
        return TRegStatus(pRegistro.Campo(TDtSetTemp::RegSt)->AsInteger());
    }

    // The refusal's text, or empty when the save went through.
    QString Salvar()
    {
        try {
            Contato->SendToDB();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }
};

class EdicaoConcorrente : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *ddl : {
                 "create table TST_CONTATO (ID integer not null primary key, NOME varchar(60), STATUS "
                 "integer, VALOR numeric(15,2), OBS blob sub_type text, FOTO blob sub_type binary, "
                 "ALTERADO timestamp, APELIDO varchar(20), GRAVADO_POR integer)",
                 "create table TST_FONE (FK_CONTATO integer not null references TST_CONTATO (ID) on "
                 "delete cascade, ID integer not null, NUMERO varchar(20), primary key (FK_CONTATO, ID))",
                 "create generator GEN_TST_FONE",
                 "set generator GEN_TST_FONE to 20",
             })
            FObservador->Executar(QString::fromLatin1(ddl));
        for (const char *dml : {
                 "insert into TST_CONTATO (ID, NOME, STATUS, VALOR, OBS, FOTO, ALTERADO) values (1, "
                 "'Ana', 0, 10.50, 'nota', x'0102', '2024-05-06 10:11:12.3456')",
                 "insert into TST_FONE (FK_CONTATO, ID, NUMERO) values (1, 10, '1111')",
                 "insert into TST_FONE (FK_CONTATO, ID, NUMERO) values (1, 11, '2222')",
             })
            FObservador->Executar(QString::fromLatin1(dml));
    }

    std::unique_ptr<TPosto> NovoPosto()
    {
        auto posto = std::make_unique<TPosto>();
        EXPECT_TRUE(ConectarTeste(posto->Db, FCaminho));
        posto->Contato = TBaseSistema::Create<TCad_TesteContato>(&posto->Tela, &posto->Db);
        posto->Fones = TBaseSistema::Create<TCad_TesteFone>(posto->Contato);
        posto->Carregar();
        return posto;
    }

    Variant Valor(const QString &pColuna) { return FObservador->Valor(Contato.arg(pColuna)); }
    QString Fone(int pId)
    {
        return FObservador->Valor(QStringLiteral("select NUMERO from TST_FONE where ID = %1").arg(pId))
            .AsString();
    }
    int Fones() { return FObservador->Valor(QStringLiteral("select count(*) from TST_FONE")).AsInteger(); }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
};

const QString Recusa = TAbsDtSet::MensagemRegistroAlterado();

} // namespace

TEST_F(EdicaoConcorrente, EditsOfDifferentColumnsBothSurvive)
{
    auto a = NovoPosto();
    auto b = NovoPosto();
    a->Editar(
        [](TCad_TesteContato &c) { c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana A")); });
    b->Editar([](TCad_TesteContato &c) {
        c.Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
        c.Campo(QStringLiteral("OBS"))->SetAsString(QStringLiteral("nota de B"));
    });
    a->Fone(10, QStringLiteral("1010"));
    b->Fone(11, QStringLiteral("1111-B"));

    EXPECT_EQ(a->Salvar(), QString());
    EXPECT_EQ(b->Salvar(), QString());

    EXPECT_EQ(Valor(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana A"));
    EXPECT_EQ(Valor(QStringLiteral("STATUS")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("OBS")).AsString(), QStringLiteral("nota de B"));
    EXPECT_EQ(Fone(10), QStringLiteral("1010"));
    EXPECT_EQ(Fone(11), QStringLiteral("1111-B"));
}

// Per kind of column: the first save finds the row by the value it loaded (no false refusal),
// the second, of the same column, is refused and leaves the first's value; after reloading it
// goes through.
TEST_F(EdicaoConcorrente, ASecondEditOfTheSameColumnIsRefusedWhateverItsKind)
{
    const QString grande(20000, QLatin1Char('g'));
    const struct {
        const char *Coluna;
        const char *Antes; // prepares the loaded value, may be empty
        Variant DeA;
        Variant DeB;
    } casos[] = {
        { "NOME", "", Variant("Ana A"), Variant("Ana B") },
        { "STATUS", "", Variant(1), Variant(2) },
        { "VALOR", "", Variant(11.25), Variant(12.75) },
        { "OBS", "", Variant("nota A"), Variant("nota B") },
        { "OBS", "update TST_CONTATO set OBS = lpad('', 20000, 'g')", Variant(grande + QStringLiteral("A")),
            Variant(grande + QStringLiteral("B")) },
        { "FOTO", "", Variant(QByteArray("\x03\x04", 2)), Variant(QByteArray("\x05", 1)) },
        { "ALTERADO", "", Variant::DateTime(45500.25), Variant::DateTime(45501.75) },
        { "ALTERADO", "update TST_CONTATO set ALTERADO = null", Variant::DateTime(45500.5),
            Variant::DateTime(45502.5) },
        { "APELIDO", "", Variant("A"), Variant("B") }, // loaded empty
        { "NOME", "update TST_CONTATO set NOME = null", Variant("agora A"), Variant("agora B") },
    };
    for (const auto &caso : casos) {
        const QString coluna = QString::fromLatin1(caso.Coluna);
        SCOPED_TRACE(QString(coluna + QLatin1Char(' ') + QString::fromLatin1(caso.Antes)).toStdString());
        if (*caso.Antes)
            FObservador->Executar(QString::fromLatin1(caso.Antes));
        auto a = NovoPosto();
        auto b = NovoPosto();
        const Variant carregado = b->Contato->Campo(coluna)->AsVariant();
        a->Editar([&](TCad_TesteContato &c) { c.Campo(coluna)->SetAsVariant(caso.DeA); });
        b->Editar([&](TCad_TesteContato &c) { c.Campo(coluna)->SetAsVariant(caso.DeB); });
        const Variant deA = a->Contato->Campo(coluna)->AsVariant();
        const Variant deB = b->Contato->Campo(coluna)->AsVariant();
        ASSERT_FALSE(deB == carregado);

        ASSERT_EQ(a->Salvar(), QString());
        EXPECT_EQ(b->Salvar(), Recusa);

        EXPECT_TRUE(Valor(coluna) == deA);
        // The refused save is still pending, with what B typed, and stays refused.
        EXPECT_EQ(b->Estado(*b->Contato), RegSt_Editing);
        EXPECT_TRUE(b->Contato->Campo(coluna)->AsVariant() == deB);
        EXPECT_EQ(b->Salvar(), Recusa);

        b->Carregar();
        EXPECT_TRUE(b->Contato->Campo(coluna)->AsVariant() == deA);
        b->Editar([&](TCad_TesteContato &c) { c.Campo(coluna)->SetAsVariant(caso.DeB); });
        EXPECT_EQ(b->Salvar(), QString());
        EXPECT_TRUE(Valor(coluna) == b->Contato->Campo(coluna)->AsVariant());
    }
}

// Both workstations write the same value into a column (a correction both made, a default
// both filled in): the row already holds what the second writes, so both saves go through.
TEST_F(EdicaoConcorrente, TheSameValueWrittenByBothIsNoConflict)
{
    const TDateTime comMilissegundos = 45500.25 + 123 / Rtl::MSecsPerDay;
    const struct {
        const char *Coluna;
        const char *Antes; // prepares the loaded value, may be empty
        Variant Novo;
    } casos[] = {
        { "NOME", "", Variant("Ana Maria") }, { "STATUS", "", Variant(3) },
        { "VALOR", "update TST_CONTATO set VALOR = null", Variant(0) }, { "OBS", "", Variant("nota nova") },
        { "OBS", "", Variant::Null() }, { "FOTO", "", Variant(QByteArray("\x07\x08", 2)) },
        { "ALTERADO", "", Variant::DateTime(comMilissegundos) },
        { "ALTERADO", "update TST_CONTATO set ALTERADO = null", Variant::DateTime(comMilissegundos) },
        { "ALTERADO", "", Variant::Null() }, { "APELIDO", "", Variant("Aninha") }, // loaded empty
    };
    for (const auto &caso : casos) {
        const QString coluna = QString::fromLatin1(caso.Coluna);
        SCOPED_TRACE(QString(coluna + QLatin1Char(' ') + QString::fromLatin1(caso.Antes)).toStdString());
        FObservador->Executar(
            QStringLiteral("update TST_CONTATO set NOME = 'Ana', STATUS = 0, VALOR = 10.50, "
                           "OBS = 'nota', FOTO = x'0102', ALTERADO = '2024-05-06 "
                           "10:11:12.3456', APELIDO = null where ID = 1"));
        if (*caso.Antes)
            FObservador->Executar(QString::fromLatin1(caso.Antes));
        auto a = NovoPosto();
        auto b = NovoPosto();
        a->Editar([&](TCad_TesteContato &c) { c.Campo(coluna)->SetAsVariant(caso.Novo); });
        b->Editar([&](TCad_TesteContato &c) {
            c.Campo(coluna)->SetAsVariant(caso.Novo);
            c.Campo(QStringLiteral("GRAVADO_POR"))->SetAsInteger(2);
        });
        const Variant escrito = b->Contato->Campo(coluna)->AsVariant();

        ASSERT_EQ(a->Salvar(), QString());
        EXPECT_EQ(b->Salvar(), QString());

        EXPECT_TRUE(Valor(coluna) == escrito);
        EXPECT_EQ(Valor(QStringLiteral("GRAVADO_POR")).AsInteger(), 2);
    }
}

// In one save, rows that are as they were loaded and rows where the other workstation already
// wrote the value being written: every row is written, with or without per-row events.
TEST_F(EdicaoConcorrente, ASaveMixingUntouchedRowsAndValuesAlreadyWrittenWritesThemAll)
{
    for (const bool porLinha : { false, true }) {
        SCOPED_TRACE(porLinha ? "per-row events" : "queued");
        FObservador->Executar(QStringLiteral("update TST_CONTATO set NOME = 'Ana', STATUS = 0 where ID = 1"));
        FObservador->Executar(QStringLiteral("update TST_FONE set NUMERO = iif(ID = 10, '1111', '2222')"));
        auto a = NovoPosto();
        auto b = NovoPosto();
        if (porLinha)
            b->Fones->DtSet()->SetOnAfterSendReg([](TAbsDtSet *, TRegStatus) {});
        a->Editar([](TCad_TesteContato &c) {
            c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana Maria"));
        });
        a->Fone(11, QStringLiteral("2222-A"));
        ASSERT_EQ(a->Salvar(), QString());

        b->Editar([](TCad_TesteContato &c) {
            c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana Maria"));
            c.Campo(QStringLiteral("STATUS"))->SetAsInteger(5);
        });
        b->Fone(10, QStringLiteral("1010-B"));
        b->Fone(11, QStringLiteral("2222-A"));
        EXPECT_EQ(b->Salvar(), QString());

        EXPECT_EQ(Valor(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana Maria"));
        EXPECT_EQ(Valor(QStringLiteral("STATUS")).AsInteger(), 5);
        EXPECT_EQ(Fone(10), QStringLiteral("1010-B"));
        EXPECT_EQ(Fone(11), QStringLiteral("2222-A"));
    }
}

// The user who saved last is stamped by every save: a different stamp from the other
// workstation is no conflict, while a real column edited by both still is.
TEST_F(EdicaoConcorrente, AStampColumnIsNeverAConflictButARealColumnStillIs)
{
    const struct {
        const char *Caso;
        const char *ColunaDeB;
        Variant DeB;
        bool Recusado;
    } casos[] = {
        { "another column", "STATUS", Variant(4), false },
        { "the same column, the same value", "NOME", Variant("Ana A"), false },
        { "the same column, another value", "NOME", Variant("Ana B"), true },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FObservador->Executar(QStringLiteral(
            "update TST_CONTATO set NOME = 'Ana', STATUS = 0, GRAVADO_POR = null where ID = 1"));
        auto a = NovoPosto();
        auto b = NovoPosto();
        a->Editar([](TCad_TesteContato &c) {
            c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana A"));
            c.Campo(QStringLiteral("GRAVADO_POR"))->SetAsInteger(1);
        });
        const QString colunaDeB = QString::fromLatin1(caso.ColunaDeB);
        b->Editar([&](TCad_TesteContato &c) {
            c.Campo(colunaDeB)->SetAsVariant(caso.DeB);
            c.Campo(QStringLiteral("GRAVADO_POR"))->SetAsInteger(2);
        });

        ASSERT_EQ(a->Salvar(), QString());
        EXPECT_EQ(b->Salvar(), caso.Recusado ? Recusa : QString());

        EXPECT_EQ(Valor(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana A"));
        if (!caso.Recusado)
            EXPECT_TRUE(Valor(colunaDeB) == caso.DeB);
        EXPECT_EQ(Valor(QStringLiteral("GRAVADO_POR")).AsInteger(), caso.Recusado ? 1 : 2);
    }
}

// Without a key the condition must tell the rows apart: a loaded value or the new one would
// also match a sibling row holding a mix of both, so only the loaded values count there.
TEST_F(EdicaoConcorrente, WithoutAKeyOnlyTheLoadedRowIsWritten)
{
    for (const char *comando :
        { "create table TST_NOTA (AUTOR varchar(10), NIVEL integer, TEXTO varchar(10))",
            "insert into TST_NOTA values ('Ana', 1, 'x')", "insert into TST_NOTA values ('Ana', 1, 'z')" })
        FObservador->Executar(QString::fromLatin1(comando));
    auto a = NovoPosto();
    std::unique_ptr<TCad_TesteNota> notas(TBaseSistema::Create<TCad_TesteNota>(nullptr, &a->Db));
    TAbsDtSet &dtSet = *notas->DtSet();
    dtSet.LoadOfDB({ Variant("Ana") });
    ASSERT_TRUE(dtSet.Locate(QStringLiteral("TEXTO"), Variant("x")));
    dtSet.Edit();
    dtSet.FieldByName(QStringLiteral("NIVEL")).SetAsInteger(2);
    dtSet.FieldByName(QStringLiteral("TEXTO")).SetAsString(QStringLiteral("z"));
    dtSet.Post();
    dtSet.SendToDB();
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select list(NIVEL || TEXTO, ',') from (select NIVEL, TEXTO from "
                                         "TST_NOTA order by NIVEL)"))
                  .AsString(),
        QStringLiteral("1z,2z"));
}

TEST_F(EdicaoConcorrente, NothingOfARefusedSaveIsWrittenAndItsRowsComeBack)
{
    auto a = NovoPosto();
    auto b = NovoPosto();
    a->Fone(10, QStringLiteral("1010-A"));
    ASSERT_EQ(a->Salvar(), QString());

    // B's contact update runs first and would succeed; its phone update is the stale one.
    b->Editar([](TCad_TesteContato &c) { c.Campo(QStringLiteral("STATUS"))->SetAsInteger(9); });
    b->Fone(10, QStringLiteral("1010-B"));
    b->Fones->Incluir();
    b->Fones->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("3333"));
    b->Fones->Gravar();
    EXPECT_EQ(b->Salvar(), Recusa);

    EXPECT_EQ(Valor(QStringLiteral("STATUS")).AsInteger(), 0);
    EXPECT_EQ(Fone(10), QStringLiteral("1010-A"));
    EXPECT_EQ(Fones(), 2);
    EXPECT_EQ(b->Estado(*b->Contato), RegSt_Editing);
    EXPECT_EQ(b->Contato->Campo(QStringLiteral("STATUS"))->AsInteger(), 9);
    TAbsDtSet &fones = *b->Fones->DtSet();
    EXPECT_EQ(fones.RecordCount(), 3);
    ASSERT_TRUE(fones.Locate(QStringLiteral("ID"), Variant(10)));
    EXPECT_EQ(b->Estado(*b->Fones), RegSt_Editing);
    EXPECT_EQ(fones.FieldByName(QStringLiteral("NUMERO")).AsString(), QStringLiteral("1010-B"));
    ASSERT_TRUE(fones.Locate(QStringLiteral("NUMERO"), Variant("3333")));
    EXPECT_EQ(b->Estado(*b->Fones), RegSt_Inserting);
}

// What a save keeps for the read-back of a commit in doubt, with per-row events as without:
// each written row's key and an update's columns with the values it set; let go once the
// commit is acknowledged, not at the next save.
TEST_F(EdicaoConcorrente, ASaveKeepsEachRowsKeyAndSetValuesUntilItsCommitIsAcknowledged)
{
    // One line per row, "I", "U" or "D", the key, then each column set with its value; sorted.
    const auto escritas = [](const TAbsDtSet &pConjunto) {
        QStringList linhas;
        for (const TAbsDtSet::TEscrita &escrita : pConjunto.UltimasEscritas()) {
            QStringList partes { QString(QLatin1Char(escrita.Estado == RegSt_Inserting ? 'I'
                    : escrita.Estado == RegSt_Deleting                                 ? 'D'
                                                                                       : 'U')) };
            for (const Variant &chave : escrita.Chave)
                partes << chave.AsString();
            for (qsizetype i = 0; i < escrita.Colunas.size(); ++i)
                partes << escrita.Colunas[i] + QLatin1Char('=')
                        + (escrita.Valores.value(i).IsNull() ? QStringLiteral("null")
                                                             : escrita.Valores.value(i).AsString());
            linhas << partes.join(QLatin1Char(' '));
        }
        linhas.sort();
        return linhas;
    };
    for (const bool porLinha : { false, true }) {
        SCOPED_TRACE(porLinha ? "with per-row events" : "queued");
        for (const char *dml : { "delete from TST_FONE",
                 "update TST_CONTATO set NOME = 'Ana', STATUS = 0, VALOR = 10.50, OBS = 'nota', "
                 "FOTO = x'0102', ALTERADO = '2024-05-06 10:11:12.3456'",
                 "insert into TST_FONE (FK_CONTATO, ID, NUMERO) values (1, 10, '1111')",
                 "insert into TST_FONE (FK_CONTATO, ID, NUMERO) values (1, 11, '2222')" })
            FObservador->Executar(QString::fromLatin1(dml));
        auto a = NovoPosto();
        if (porLinha)
            a->Fones->DtSet()->SetOnAfterSendReg([](TAbsDtSet *, TRegStatus) {});
        // A value of each kind the buffer keeps.
        const TDateTime alterado = Rtl::EncodeDateTime(2025, 1, 2, 3, 4, 5, 0);
        const QByteArray foto("\x00\xFF\x10", 3);
        a->Editar([&](TCad_TesteContato &c) {
            c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana B"));
            c.Campo(QStringLiteral("STATUS"))->SetAsInteger(3);
            c.Campo(QStringLiteral("VALOR"))->SetAsFloat(12.5);
            c.Campo(QStringLiteral("FOTO"))->SetAsBytes(foto);
            c.Campo(QStringLiteral("ALTERADO"))->SetAsDateTime(alterado);
            c.Campo(QStringLiteral("OBS"))->Clear();
        });
        a->Fone(10, QStringLiteral("1010"));
        ASSERT_TRUE(a->Fones->DtSet()->Locate(QStringLiteral("ID"), Variant(11)));
        a->Fones->Excluir();
        a->Fones->Incluir();
        a->Fones->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("3333"));
        a->Fones->Gravar();

        QStringList contato;
        QStringList fones;
        EmTransacao(*a->Contato->Transaction(), [&] {
            a->Contato->SendToDB();
            contato = escritas(*a->Contato->DtSet());
            fones = escritas(*a->Fones->DtSet());
        });
        const QString novo
            = FObservador->Valor(QStringLiteral("select ID from TST_FONE where NUMERO = '3333'")).AsString();
        EXPECT_EQ(contato,
            QStringList { QStringLiteral("U 1 NOME=Ana B STATUS=3 VALOR=%1 OBS=null FOTO=%2 ALTERADO=%3")
                              .arg(Variant(12.5).AsString(), Variant(foto).AsString(),
                                  Variant::DateTime(alterado).AsString()) });
        EXPECT_EQ(fones,
            (QStringList { QStringLiteral("D 1 11"), QStringLiteral("I 1 ") + novo,
                QStringLiteral("U 1 10 NUMERO=1010") }));
        EXPECT_TRUE(escritas(*a->Contato->DtSet()).isEmpty());
        EXPECT_TRUE(escritas(*a->Fones->DtSet()).isEmpty());
    }
}

TEST_F(EdicaoConcorrente, ASaveAfterAnotherWorkstationDeletedTheRowIsRefused)
{
    const struct {
        const char *Caso;
        std::function<void(TPosto &)> Alterar;
    } casos[] = {
        { "a change",
            [](TPosto &p) {
                p.Editar([](TCad_TesteContato &c) {
                    c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("X"));
                });
            } },
        { "no change", [](TPosto &p) { p.Editar([](TCad_TesteContato &) {}); } },
        { "a delete", [](TPosto &p) { p.Contato->Excluir(); } },
        { "a phone", [](TPosto &p) { p.Fone(11, QStringLiteral("9999")); } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FObservador->Executar(QStringLiteral(
            "update or insert into TST_CONTATO (ID, NOME, STATUS) values (1, 'Ana', 0) matching (ID)"));
        FObservador->Executar(QStringLiteral("update or insert into TST_FONE (FK_CONTATO, ID, NUMERO) values "
                                             "(1, 11, '2222') matching (FK_CONTATO, ID)"));
        auto a = NovoPosto();
        FObservador->Executar(QStringLiteral("delete from TST_CONTATO where ID = 1"));
        caso.Alterar(*a);
        EXPECT_EQ(a->Salvar(), Recusa);
        EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from TST_CONTATO")).AsInteger(), 0);
    }
}

TEST_F(EdicaoConcorrente, PerRowEventsRefuseAStaleRowToo)
{
    auto a = NovoPosto();
    auto b = NovoPosto();
    QList<TRegStatus> enviados;
    b->Contato->DtSet()->SetOnAfterSendReg([&](TAbsDtSet *, TRegStatus pEstado) { enviados << pEstado; });
    a->Editar([](TCad_TesteContato &c) { c.Campo(QStringLiteral("VALOR"))->SetAsFloat(1); });
    ASSERT_EQ(a->Salvar(), QString());
    b->Editar([](TCad_TesteContato &c) { c.Campo(QStringLiteral("VALOR"))->SetAsFloat(2); });
    EXPECT_EQ(b->Salvar(), Recusa);
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("VALOR")).AsFloat(), 1);
}

// Another workstation's open transaction holds the row: the engine's conflict reaches the
// caller as a database error and nothing is written.
TEST_F(EdicaoConcorrente, ARowHeldByAnOpenTransactionFailsWithTheEnginesConflict)
{
    auto outro = TestSupport::TestDatabase::Connect(FCaminho);
    TFbTransaction aberta(*outro);
    aberta.Start();
    outro->ExecuteImmediate(aberta, QStringLiteral("update TST_CONTATO set STATUS = 5 where ID = 1"));

    auto b = NovoPosto();
    b->Editar(
        [](TCad_TesteContato &c) { c.Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("B")); });
    b->Fones->Incluir();
    b->Fones->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("3333"));
    b->Fones->Gravar();
    try {
        b->Contato->SendToDB();
        FAIL() << "a held row was written";
    } catch (const EFbError &E) {
        EXPECT_TRUE(E.HasCode(isc_update_conflict) || E.HasCode(isc_deadlock) || E.HasCode(isc_lock_conflict))
            << E.what();
    }
    aberta.Rollback();
    EXPECT_EQ(Valor(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(Fones(), 2);
    EXPECT_EQ(b->Estado(*b->Contato), RegSt_Editing);
    EXPECT_EQ(b->Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("NOME")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(Fones(), 3);
}

// Loading, merging and writing need the definition's transaction; without one they say so.
TEST_F(EdicaoConcorrente, ADefinitionWithoutATransactionIsAnInternalError)
{
    auto a = NovoPosto();
    TAbsDefTabela definicao = a->Contato->DefTabela();
    definicao.Transaction = nullptr;
    TAbsDtSet dtSet;
    dtSet.CreateDataSet(definicao);
    EXPECT_THROW(dtSet.LoadOfDB({ Variant(1) }), TExceptionErroInterno);
    EXPECT_THROW(dtSet.ReLoadOfDB({ Variant(1) }, QStringLiteral("ID"), nullptr), TExceptionErroInterno);
    dtSet.Append();
    dtSet.FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    dtSet.Post();
    EXPECT_THROW(dtSet.SendToDB(), TExceptionErroInterno);
    EXPECT_EQ(dtSet.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(dtSet.ControlsDisabled());
}

// A changed key column is set, and the row is found by the key it was loaded with.
TEST_F(EdicaoConcorrente, AChangedKeyIsWrittenToTheRowOfTheLoadedKey)
{
    auto a = NovoPosto();
    ASSERT_TRUE(a->Fones->DtSet()->Locate(QStringLiteral("ID"), Variant(11)));
    a->Fones->Editar();
    a->Fones->Campo(QStringLiteral("ID"))->SetAsInteger(12);
    a->Fones->Gravar();
    EXPECT_EQ(a->Salvar(), QString());
    EXPECT_EQ(Fone(12), QStringLiteral("2222"));
    EXPECT_EQ(Fones(), 2);
}

#include "tst_TAbsDtSetConcorrencia.moc"
