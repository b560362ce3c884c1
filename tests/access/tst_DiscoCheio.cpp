// A save on a database whose disk is full: the database on a small filesystem the test mounts,
// filled up to the last pages, and a record saved with a text it has no room for. The person
// reads in both layouts that the disk is full and nothing was stored, not that the database's
// path is wrong; nothing of the save is stored, and once there is room the same save goes through.
// Mounting needs root: elsewhere the test is skipped.

#include "../data/tst_TAbsHelpers.h"
#include "access/TPN_TraducaoErro.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "data/fb/TFbTransaction.h"
#include "support/DialogosDeFalha.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;
using TestSupport::TObservador;

class TCad_Nota : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ u"ID"_s });
        FDefTabela.TableName = u"NOTA"_s;
        FDefTabela.SQL_Select = u"select N.* from NOTA N where N.ID = :ID"_s;
    }
};

namespace {

// Text the engine cannot compress into fewer pages than it has characters.
const char *const kTextoAleatorio = "rpad(uuid_to_char(gen_uuid()), 8000, uuid_to_char(gen_uuid()))";

TEST(DiscoCheio, ASaveOnAFullDiskIsToldAsAFullDiskInBothLayoutsAndNothingIsStored)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small filesystem needs root";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    if (QProcess::execute(
            u"mount"_s, { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=3m"_s, u"tmpfs"_s, pasta.path() })
        != 0)
        GTEST_SKIP() << "this machine does not let the test mount a filesystem";
    TAbsDataBase banco(nullptr);
    const auto desmontar = qScopeGuard([&] {
        banco.Desconectar(true);
        QProcess::execute(u"umount"_s, { u"-l"_s, pasta.path() });
    });
    const QString arquivo = pasta.filePath(u"cheio.fdb"_s);
    {
        auto conexao = TFbAttachment::CreateDatabase(TestSupport::TestDatabase::Params(arquivo));
        TFbTransaction transacao(*conexao);
        transacao.Start();
        conexao->ExecuteImmediate(
            transacao, u"create table NOTA (ID integer not null primary key, TEXTO varchar(8000))"_s);
        transacao.Commit();
    }
    TObservador observador(arquivo);
    // Rows until the disk refuses one, then the last one's room given back to the few pages the
    // record's read needs.
    for (int id = 1000;; ++id)
        try {
            observador.Executar(
                u"insert into NOTA values (%1, %2)"_s.arg(id).arg(QString::fromLatin1(kTextoAleatorio)));
        } catch (const EFbError &) {
            break;
        }
    ASSERT_TRUE(TestSupport::ConectarTeste(banco, arquivo));
    std::unique_ptr<TCad_Nota> nota(TBaseSistema::Create<TCad_Nota>(nullptr, &banco));
    nota->LoadFromDB({ Variant(1) });
    const int antes = observador.Valor(u"select count(*) from NOTA"_s).AsInteger();

    // Several rows of a text the pages left cannot hold.
    for (int id = 1; id <= 20; ++id) {
        nota->DtSet()->Append();
        nota->Campo(u"ID"_s)->SetAsInteger(id);
        nota->Campo(u"TEXTO"_s)
            ->SetAsString(
                observador.Valor(u"select %1 from RDB$DATABASE"_s.arg(QString::fromLatin1(kTextoAleatorio)))
                    .AsString());
        nota->Gravar();
    }
    try {
        nota->SendToDB();
        FAIL() << "the full disk took the rows";
    } catch (const EFbError &E) {
        ASSERT_TRUE(E.IsDiskFull()) << E.Message().toStdString();
        EXPECT_TRUE(DialogosDeFalha::MostraAFrase(E,
            u"O disco onde fica o banco de dados está cheio: nada foi gravado. Libere espaço nesse disco e "
            "grave novamente."_s));
    }
    EXPECT_EQ(observador.Valor(u"select count(*) from NOTA"_s).AsInteger(), antes) << "nothing stored";

    // Room again: the same save goes through once.
    observador.Executar(u"delete from NOTA where ID >= 1000"_s);
    // Reading the deleted rows frees their pages for the next writes.
    observador.Valor(u"select count(*) from NOTA"_s);
    ASSERT_NO_THROW(nota->SendToDB());
    EXPECT_EQ(observador.Valor(u"select count(*) from NOTA where ID <= 20"_s).AsInteger(), 20);
}

} // namespace

#include "tst_DiscoCheio.moc"
