#pragma once
// Extra fields of a master record that are configured in the database rather than being
// columns of the master's table: one configuration row per field, one key/value row per field
// in a values table. They are edited as one in-memory row with a column per configured field,
// and take part in the master's Incluir, Editar, Excluir, Gravar, Cancelar and SendToDB as an
// owned detail.
//
// A subclass names the configuration and values tables and their columns in CreateBefore.
// Like the record classes, objects are made only through Create, which runs the virtual
// construction steps a C++ constructor cannot dispatch.
//
// Every value row this object read or wrote is remembered by its "ID", so that writing the
// same master again updates those rows instead of adding new ones.

#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"
#include "data/TBase.h"
#include "data/TBaseSistema.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>
#include <type_traits>

class TAbsDtSrc;
class TAbsQuery;
class TDtSetTemp;
class TField;

// One configured field. The screen controls are attached by the screen that shows it.
class TConfigDinamica : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString FUUID; // also the name of its column
    QString FUUID_Lookup;
    QString FDescricao;
    QString FEnumerado;
    int FTipo = 0;
    Variant FObrigatorio; // 0, 1, 2 or Null
    int FLargura = 150;
    TCampoAdicionalLargura FLarguraTipo = TCampoAdicionalLargura::TOsCmpAdLrg_Pixel;
    TRelDinamicoTipoLkp FLookupTipo = TRelDinamicoTipoLkp(0);
    Variant FValorPadrao; // 0, 1 or Null
    QPointer<QObject> FLabel;
    QPointer<QObject> FComponent;
    QPointer<QObject> FComponentB;
    QPointer<QObject> FComponentC;
    QPointer<QObject> FComponentD;
    QPointer<QObject> FFile;
    QPointer<QObject> FVinculo;
};

class TBaseSistemaDinamica : public TBase, public IBaseSistemaDinamica {
    Q_OBJECT

public:
    // Field types as stored in the configuration.
    enum TTipoCampo : quint8 {
        TpInteiro = 0,
        TpDecimal = 1,
        TpTexto = 2,
        TpData = 3,
        TpSimNao = 4,
        TpInteiro2 = 5,
        TpTextoLongo = 6,
        TpCadastro = 7,
        TpImagem = 8,
        TpArquivo = 9,
        TpBlob = 10
    };

    // Raises TExceptionErroInterno for a missing setting or an owner that is no data
    // object, TExceptionValidacao for a field type it does not know; nothing is left behind.
    template <class TDinamica> static TDinamica *Create(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // Only for Create, which completes the object.
    explicit TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistemaDinamica() override;

    TAbsDtSrc *DtSrc() const { return FDtSrc; }
    TDataSet *DtSet() const override;
    const QList<TConfigDinamica *> &Config() const { return FConfig; }
    bool IsEmpty() const { return FConfig.isEmpty(); }

    void Incluir() override;
    void Editar() override;
    void Excluir() override;
    void Gravar() override;
    void Cancelar() override;
    // The value rows of the key values, bound by position to FSQL_Valores; a single key 0
    // only empties the row. Nothing happens while the row is in edit or insert.
    void LoadFromDB(const QList<Variant> &pKeyValue);
    // Writes nothing while the owner's FFieldKeyMaster is 0.
    void SendToDB() override;

    // Set by the subclass in CreateBefore.
    QString FTable;
    QString FGenerator;
    QString FFieldKeyMaster;
    QString FFieldKeyDetail;
    QString FSQL_Campos;
    QString FSQL_Valores;
    QString FValue_UUID;
    QString FValue_Campo;
    QString FValue_Valor;
    QString FValue_Blob;
    QString FField_UUID;
    QString FField_Descricao;
    QString FField_Enumerado;
    QString FField_Tipo;
    QString FField_Obrigatorio;
    QString FField_Largura;
    QString FField_LarguraTipo;
    QString FField_CadastroTipo;
    QString FField_ValorPadrao;
    bool FValidaObrigatorio = true;

protected:
    virtual QList<TConfigDinamica *> LoadConfig();
    virtual void CreateBefore();
    virtual void CreateDtSet();
    virtual void CreateAfter();

    // When set, the owner of the configuration objects; otherwise this object owns them.
    QPointer<QObject> FFormCamposAdicionais;
    QList<TConfigDinamica *> FConfig;
    TAbsDtSrc *FDtSrc = nullptr; // owned
    TDtSetTemp *FDtSet = nullptr; // owned
    TAbsQuery *FQuery = nullptr; // owned
    TAbsQuery *FQueryAux = nullptr; // owned
    QList<Variant> FKeyValues;

private:
    void Construir();
    void VerificarConfiguracao();
    void CriarColunas(const TConfigDinamica &pConfig);
    void AjustarCampos();
    void TratarImagem(TField *pImagem);
    void AplicarPadrao(const TConfigDinamica &pConfig, TField &pCampo);
    void AplicarPadroesNovaLinha();
    void PreencherVazio(const TConfigDinamica &pConfig, TField &pCampo);
    void VerificarValor(const TConfigDinamica &pConfig, const TField &pCampo) const;
    void VerificarObrigatorio(const TConfigDinamica &pConfig, const TField &pCampo) const;
    static void EsvaziarDinamicos(QObject &pDono);
    void AbrirValores(const QList<Variant> &pChaves);
    void LerValores();
    void LerValor(const TConfigDinamica &pConfig);
    void GravarCampo(const TConfigDinamica &pConfig, qint64 pChaveMestre);
    bool LinhaExiste(qint64 pId);
    QString TextoUpdate() const;
    QString TextoInsert() const;
    void BindValores(const TConfigDinamica &pConfig);
    bool EmEdicao() const;

    // The "ID" of the stored value row of each field, by its identifier.
    QHash<QString, qint64> FIdLinha;
};

template <class TDinamica> TDinamica *TBaseSistemaDinamica::Create(QObject *AOwner, TAbsDataBase *pBase)
{
    static_assert(std::is_base_of_v<TBaseSistemaDinamica, TDinamica>);
    std::unique_ptr<TDinamica> dinamica(new TDinamica(AOwner, pBase));
    static_cast<TBaseSistemaDinamica *>(dinamica.get())->Construir();
    return dinamica.release();
}
