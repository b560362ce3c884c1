#pragma once
// The bases of the check lists: rows loaded into an in-memory set with an extra Boolean
// column "Selecionado" that the user ticks, and a running count of the ticked rows. Ticks
// change only the set; nothing is written back to the database.
//
// A selection class declares its columns as field definitions of DtSet in its own
// AfterConstruction and then calls the inherited one, which adds "Selecionado" and creates
// the set. Selections are made through Create, which runs AfterConstruction once the object
// is complete.

#include "core/TTipoComum.h"
#include "data/TBase.h"

#include <QString>

class TAbsDtSrc;
class TDataSet;
class TDtSetTemp;

enum class TBaseSelecaoFiltrar : quint8 {
    BsSelFltr_NaoFiltrar,
    BsSelFltr_Selecionados,
    BsSelFltr_NaoSelecionados
};
using enum TBaseSelecaoFiltrar;

class TBaseSelecaoCursor : public TBase {
    Q_OBJECT

public:
    static const QString Selecionado; // "Selecionado"

    TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoCursor() override;

    template <class TSelecao, class... TArgs> static TSelecao *Create(QObject *AOwner, TArgs &&...pArgs);

    TDtSetTemp *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }
    int SelecionadoCount() const { return FSelecionadoCount; }
    const TAbsCountChangeEvent &OnCountChange() const { return FOnCountChange; }
    void SetOnCountChange(TAbsCountChangeEvent pEvent) { FOnCountChange = std::move(pEvent); }

    // nullptr when the set has no field of that name.
    TField *Campo(const QString &pFieldName) override;
    virtual QString RetornaSQLSelecao() = 0;
    // Keeps the count: +1 for a tick, -1 for an untick while the count is above 0.
    virtual void SelecionadoChange(TField *pField);
    virtual void Abrir();
    virtual void LoadFromDB();
    // Empties the selection and clears the criteria.
    virtual void Fechar();
    virtual void LimpaFiltro() = 0;
    virtual void MarcaDesmarca();
    // Every row the set shows.
    virtual void MarcaDesmarcaTodos(bool pEnabled);
    virtual void Execute();

    bool RegistroSelecionado() const;
    // Rows pending deletion stay hidden whatever is chosen.
    void Filtrar(TBaseSelecaoFiltrar pFiltro);

protected:
    virtual void AfterConstruction();

    void AvisarContagem(int pCountOld, int pCountNew);

    int FSelecionadoCount = 0;
    TAbsCountChangeEvent FOnCountChange;
    TDtSetTemp *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    bool FEmptyDtSetBeforeLoad = true;

private:
    void LigarSelecionado();

    bool FIniciandoLinha = false;
};

class TBaseSelecao : public TBaseSelecaoCursor {
    Q_OBJECT

public:
    using TBaseSelecaoCursor::TBaseSelecaoCursor;
};

template <class TSelecao, class... TArgs>
TSelecao *TBaseSelecaoCursor::Create(QObject *AOwner, TArgs &&...pArgs)
{
    auto *objeto = new TSelecao(AOwner, std::forward<TArgs>(pArgs)...);
    try {
        static_cast<TBaseSelecaoCursor *>(objeto)->AfterConstruction();
    } catch (...) {
        delete objeto;
        throw;
    }
    return objeto;
}
